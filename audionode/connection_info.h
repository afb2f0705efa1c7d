#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Voxlane {

inline constexpr std::uint32_t address_type_ipv4 = 1;
inline constexpr std::uint32_t address_type_ipv6 = 2;

/// How to reach the library's notification server: what the node tells whoever asks.
struct connection_info_type {
    /// Which of the two addresses is sent.
    std::uint32_t address_type = 0;
    std::uint16_t port = 0;
    /// In host order: the first part of the dotted form is the most significant byte.
    std::uint32_t ipv4 = 0;
    /// The interface identifier: bytes 8 to 15 of the address.
    std::array<std::uint8_t, 8> ipv6{};
    /// As much is sent as fits one frame.
    std::string description;

    bool operator==(const connection_info_type&) const = default;
};

} // namespace Voxlane
