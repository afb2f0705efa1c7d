#pragma once

#include "simulator/rack_host.h"

namespace simulator {

/// Throws std::invalid_argument, saying why in words, unless the cue is one of simulator/cues.h with
/// a value that reads as the cue takes it.
void Check(const std::string& cue);

/// Performs one of the cues of simulator/cues.h and returns its answer. Throws when it cannot: an
/// rpc::Error when the console did not take a call, else in words.
std::string Perform(RackHost& host, const std::string& cue);

/// Why the console did not take a call of a cue, in words.
std::string Unheard(const RackHost& host, const rpc::Error& error);

/// Tells a console that has launched us where we listen.
void PublishPort(int port);

} // namespace simulator
