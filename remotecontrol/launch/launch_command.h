// What is run to launch the rack host.
#pragma once

#include <string>

struct LaunchSettings {
    std::string consoleType;
    int statusTimeoutInSeconds = 0;
    int physicalMemoryThreshold = 0;
    std::string redirectionPath;
    std::string defaultSessionFile;

    /// False when the session file would break out of its quotes.
    bool IsSafe() const { return defaultSessionFile.find('"') == std::string::npos; }
};

/// The host program's folder, as its full name followed by "\..\".
std::string GetHostModuleDirectory();

std::string RackHostExecutable(const std::string& folder);

std::string RackHostCommandLine(const std::string& executable, const LaunchSettings& settings, bool recover);
