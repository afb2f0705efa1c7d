#pragma once

#include "platform/error.h"

#include <functional>
#include <string>

namespace doubles {

/// Plays the program that gets launched, as the process whose id it is given; without it the program
/// is missing. Set it while the code under test runs no thread.
inline std::function<platform::Error(const std::string& commandLine, const std::string& folder,
                                     std::uint32_t processId)>
    program;

/// A process that can be watched, by the id that this answers, until it ends.
std::uint32_t BeginProcess();
void EndProcess(std::uint32_t processId, std::uint32_t exitCode);

} // namespace doubles
