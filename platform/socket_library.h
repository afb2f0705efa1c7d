// The socket library's start-up and its address parser. Each call answers a Windows sockets error.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

/// A version has its major number in the low byte. The library is never shut down again.
int StartSocketLibrary(std::uint16_t wantedVersion, std::uint16_t& grantedVersion);

// Addresses come in network order. A failure changes no argument.

int ParseIPv4Address(const char* text, std::array<std::uint8_t, 4>& address);
int ParseIPv6Address(const char* text, std::array<std::uint8_t, 16>& address, std::uint32_t& scopeId);

} // namespace platform
