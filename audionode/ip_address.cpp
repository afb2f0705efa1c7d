#include "audionode/ip_address.h"

#include "audionode/diagnostics/socket_errors.h"
#include "platform/socket_library.h"

#include <boost/endian/conversion.hpp>

#include <algorithm>

namespace Voxlane {
namespace {

std::array<std::uint8_t, 4> parse_ipv4_address(const std::string& text)
{
    std::array<std::uint8_t, 4> address{};
    if (const int error = platform::ParseIPv4Address(text.c_str(), address))
        throw error;
    return address;
}

} // namespace

std::array<std::uint8_t, 8> ipv6_address_type::interface_identifier() const
{
    std::array<std::uint8_t, 8> identifier;
    std::copy(bytes.end() - identifier.size(), bytes.end(), identifier.begin());
    return identifier;
}

std::uint32_t ipv4_from_string(const std::string& text)
{
    socket_startup();
    return boost::endian::load_big_u32(parse_ipv4_address(text).data());
}

ipv6_address_type ipv6_from_string(const std::string& text)
{
    ipv6_address_type address;
    platform::ParseIPv6Address(text.c_str(), address.bytes, address.scope_id);
    return address;
}

} // namespace Voxlane
