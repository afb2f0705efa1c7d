// Stage directions for PraxitoneVLCI.exe, the stand-in as a process of its own: the cues of the table
// in program/usage.md.
#pragma once

#include "rpc/error.h"
#include "rpc/method.h"

#include <chrono>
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

    /// The cue goes in, and its answer comes back; or the second says in words why the cue could not
    /// be played, and is empty when it was.
    static constexpr rpc::Method<0, std::string&, std::string&> Perform{};
};

/// Why a cue was not played, in words.
class CueError : public rpc::Error {
public:
    CueError(rpc::ErrorId id, std::string reason) : rpc::Error(id), m_reason(std::move(reason)) {}

    const char* what() const noexcept override { return m_reason.c_str(); }

private:
    std::string m_reason;
};

/// Has the stand-in on this machine perform a cue, and returns its answer. Throws CueError when none
/// is listening yet, the cue fails, or no answer has come within that time.
std::string Cue(std::string cue, std::chrono::seconds patience = std::chrono::seconds(60));

} // namespace simulator
