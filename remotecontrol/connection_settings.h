// "RemotePraxitone.config", where remote mode remembers its rack host from one start to the next.
#pragma once

#include <string>

struct KCConnectionSettings {
    std::string address;
    int port = 0;

    // Read, but nothing acts on them.
    bool logging = false;
    int loggingLevel = 0;
    std::string loggingPath;
};

/// Without a folder, or without a readable file in it, the settings stay as they are.
/// A number that is missing, is none or does not fit an int reads as 0.
void ReadConfig(KCConnectionSettings& settings, const std::string& folder);

/// Replaces the file by one that holds these two values only. Nothing happens without a folder, and
/// a failure is not reported.
void WriteConfig(const std::string& folder, const std::string& address, int port);
