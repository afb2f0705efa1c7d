#pragma once

#include "simulator/rack_host.h"

namespace simulator {

/// Performs one of the cues of simulator/cues.h and returns its answer. Throws when it cannot.
std::string Perform(RackHost& host, const std::string& cue);

/// Tells a console that has launched us where we listen.
void PublishPort(int port);

} // namespace simulator
