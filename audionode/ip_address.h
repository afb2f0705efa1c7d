// Address texts turned into the fields of a connection_info_type.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Voxlane {

struct ipv6_address_type {
    std::array<std::uint8_t, 16> bytes{};
    std::uint32_t scope_id = 0;

    std::array<std::uint8_t, 8> interface_identifier() const;
};

/// In host order. Throws the Windows sockets error, as an int, for what is no IPv4 address.
std::uint32_t ipv4_from_string(const std::string& text);

/// All zeros for what is no IPv6 address. Needs the socket library, which a handler has started.
ipv6_address_type ipv6_from_string(const std::string& text);

} // namespace Voxlane
