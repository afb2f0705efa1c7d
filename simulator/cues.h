// Stage directions for PraxitoneVLCI.exe, the stand-in as a process of its own. A cue is one of
//
//   started          report the start, with this process's id
//   failed           report a failed start, and end with exit code 1
//   greet            report the start, the machine's status and that audio is on
//   attention        broadcast the needs-attention message once
//   crash, exit      end at once, with exit code 1 or 0
//   vanish, return   close the port, and open it again
//   goodbye          call DisconnectFromPX
//   find ADDRESS     find a console through the adapter with that address, and call Reconnect
//   command-line, folder, process-id     answer with that
#pragma once

#include "rpc/method.h"

#include <string>
#include <string_view>

namespace simulator {

/// The environment variable with the cues, separated by commas, that follow InitNotifier. Without it
/// they are "started"; "wait" does nothing, and with "mute" not even the port is published.
inline constexpr const char* kOpeningVariable = "STAND_IN_OPENING";

struct I_Cues {
    static constexpr std::string_view name = "I_Cues";
    static constexpr std::string_view address = "127.0.0.1";
    static constexpr int port = 5099;

    /// The cue goes in, and its answer comes back.
    static constexpr rpc::Method<0, std::string&> Perform{};
};

/// Has the stand-in on this machine perform a cue, and returns its answer. Throws rpc::Error when
/// none is listening yet or the cue fails.
std::string Cue(std::string cue);

} // namespace simulator
