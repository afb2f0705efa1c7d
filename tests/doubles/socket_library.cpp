#include "platform/socket_library.h"

#include <arpa/inet.h>

#include <cstdlib>
#include <string>

namespace platform {
namespace {

constexpr int kInvalidArgument = 10022;

} // namespace

int StartSocketLibrary(std::uint16_t wantedVersion, std::uint16_t& grantedVersion)
{
    grantedVersion = wantedVersion;
    return 0;
}

int ParseIPv4Address(const char* text, std::array<std::uint8_t, 4>& address)
{
    return inet_pton(AF_INET, text, address.data()) == 1 ? 0 : kInvalidArgument;
}

int ParseIPv6Address(const char* text, std::array<std::uint8_t, 16>& address, std::uint32_t& scopeId)
{
    const std::string whole = text;
    const std::size_t zone = whole.find('%');
    if (inet_pton(AF_INET6, whole.substr(0, zone).c_str(), address.data()) != 1)
        return kInvalidArgument;
    scopeId = zone == std::string::npos ? 0 : std::atoi(text + zone + 1);
    return 0;
}

} // namespace platform
