// The one adapter, besides loopback, of the private network that scripts/isolated gives each test program.
#pragma once

namespace support {

inline constexpr const char* kAdapterName = "stage0";
inline constexpr const char* kAdapterIPv4 = "192.0.2.10";
inline constexpr const char* kAdapterIPv6 = "fe80::10";
inline constexpr unsigned char kAdapterMac[] = {0x02, 0x00, 0x00, 0x00, 0x00, 0x10};

/// On that adapter's network, where nobody answers.
inline constexpr const char* kSilentIPv4 = "192.0.2.77";

} // namespace support
