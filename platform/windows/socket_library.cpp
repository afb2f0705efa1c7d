#include "platform/socket_library.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstring>
#include <string>

namespace platform {
namespace {

template <class SocketAddress>
int Parse(std::string text, int family, SocketAddress& parsed)
{
    int size = sizeof parsed;
    if (WSAStringToAddressA(text.data(), family, nullptr, reinterpret_cast<sockaddr*>(&parsed), &size) != 0)
        return WSAGetLastError();
    return 0;
}

} // namespace

int StartSocketLibrary(std::uint16_t wantedVersion, std::uint16_t& grantedVersion)
{
    WSADATA data{};
    const int error = WSAStartup(wantedVersion, &data);
    grantedVersion = data.wVersion;
    return error;
}

int ParseIPv4Address(const char* text, std::array<std::uint8_t, 4>& address)
{
    sockaddr_in parsed{};
    if (const int error = Parse(text, AF_INET, parsed))
        return error;
    std::memcpy(address.data(), &parsed.sin_addr, address.size());
    return 0;
}

int ParseIPv6Address(const char* text, std::array<std::uint8_t, 16>& address, std::uint32_t& scopeId)
{
    sockaddr_in6 parsed{};
    if (const int error = Parse(text, AF_INET6, parsed))
        return error;
    std::memcpy(address.data(), &parsed.sin6_addr, address.size());
    scopeId = parsed.sin6_scope_id;
    return 0;
}

} // namespace platform
