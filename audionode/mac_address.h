#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace Voxlane {

struct mac_address_type {
    std::array<std::uint8_t, 6> m_bytes{};

    /// Six hexadecimal numbers, each giving its low byte, with any one character between them.
    static std::optional<mac_address_type> from_string(std::string_view text);

    /// As in "02:00:00:00:0a:ff".
    std::string to_string() const;

    bool operator==(const mac_address_type&) const = default;
};

inline constexpr mac_address_type null_mac_address{};
inline constexpr mac_address_type broadcast_mac_address{{0xff, 0xff, 0xff, 0xff, 0xff, 0xff}};

std::ostream& operator<<(std::ostream& stream, const mac_address_type& address);

} // namespace Voxlane
