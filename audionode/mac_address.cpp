#include "audionode/mac_address.h"

#include <charconv>
#include <cstdio>
#include <ostream>

namespace Voxlane {

std::optional<mac_address_type> mac_address_type::from_string(std::string_view text)
{
    constexpr int hexadecimal = 16;

    mac_address_type address;
    const char* next = text.data();
    const char* const end = next + text.size();
    for (std::uint8_t& byte : address.m_bytes) {
        const bool at_separator = next != text.data() && next != end;
        std::uint32_t number = 0;
        const auto [rest, error] = std::from_chars(at_separator ? next + 1 : next, end, number, hexadecimal);
        if (error != std::errc{})
            return std::nullopt;
        byte = static_cast<std::uint8_t>(number);
        next = rest;
    }
    if (next != end)
        return std::nullopt;
    return address;
}

std::string mac_address_type::to_string() const
{
    char text[sizeof "00:00:00:00:00:00"];
    std::snprintf(text, sizeof text, "%02x:%02x:%02x:%02x:%02x:%02x", m_bytes[0], m_bytes[1], m_bytes[2],
                  m_bytes[3], m_bytes[4], m_bytes[5]);
    return text;
}

std::ostream& operator<<(std::ostream& stream, const mac_address_type& address)
{
    return stream << address.to_string();
}

} // namespace Voxlane
