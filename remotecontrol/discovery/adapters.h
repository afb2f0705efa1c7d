// From the adapter name that the host gave to that adapter's addresses.
//
// A name is the adapter's description in any letter case, or "localhost". Every call asks the system
// anew, and any thread may call. There are no errors: what cannot be found has a default.
#pragma once

#include <string>

inline constexpr const char* kNoIPv4Address = "0.0.0.0";
inline constexpr const char* kNoIPv6Address = "::";

/// Whether the system has an adapter of that name, in either list, with an address or without.
bool HasAdapter(const std::string& adapterName);

/// The adapter's first IPv4 address, or kNoIPv4Address.
std::string GetNICIPv4Address(const std::string& adapterName);

/// The adapter's link-local IPv6 address without a zone, or kNoIPv6Address.
std::string GetNICIPv6Address(const std::string& adapterName);

/// The zone of that address, as in "%11". Empty without one, and for "localhost".
std::string GetNICIPv6ScopeSuffix(const std::string& adapterName);

/// As in "00:1a:2b:3c:4d:5e", of the first adapter whose IPv4 address this is. Empty without one.
/// All adapters without an address have kNoIPv4Address; a name, if given, tells them apart.
std::string GetNICMACAddress(const std::string& ipv4Address, const std::string& adapterName = {});

std::string FormatUnsignedLong(unsigned long number);
