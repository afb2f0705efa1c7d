// The system's network adapters, in its own order. A list that cannot be read is empty.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct IPv4Adapter {
    std::string description;
    std::string address; ///< The first one, dotted; "0.0.0.0" while there is none.
    std::array<std::uint8_t, 6> hardwareAddress{};
};

struct IPv6Address {
    std::string text; ///< Without a zone.
    std::uint32_t scopeId = 0;
};

struct IPv6Adapter {
    std::string description; ///< In the ANSI code page, like that of an IPv4Adapter.
    bool softwareLoopback = false;
    std::vector<IPv6Address> unicastAddresses;
};

std::vector<IPv4Adapter> IPv4Adapters();
std::vector<IPv6Adapter> IPv6Adapters();

} // namespace platform
