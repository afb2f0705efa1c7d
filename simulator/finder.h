#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace simulator {

/// A console without a name gives its port and address only.
struct Announcement {
    int port = 0;
    std::string address;
    std::string vendorId;
    std::string consoleType;
    std::string consoleName;
    int interfaceVersion = 0;
};

/// Asks the multicast group, through the adapter with that IPv4 address, until a console answers.
std::optional<Announcement> FindConsole(const std::string& adapter, std::chrono::milliseconds patience);

} // namespace simulator
