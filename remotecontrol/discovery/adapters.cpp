#include "remotecontrol/discovery/adapters.h"

#include "foundation/fm/cut_text.h"
#include "platform/adapters.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

// Without regard to the case of the letters of one byte only: the second byte of a character of two can
// be a letter's, and the other letter would make another character.
bool SameName(const std::string& left, const std::string& right)
{
    return kvKalvoV9_9::FM::UpperCased(left) == kvKalvoV9_9::FM::UpperCased(right);
}

bool IsLocalhost(const std::string& adapterName)
{
    return SameName(adapterName, "localhost");
}

bool IsLinkLocal(const platform::IPv6Address& address)
{
    return address.text.starts_with("fe80");
}

/// Of two adapters with this name, the later one counts.
std::optional<platform::IPv6Address> FindLinkLocalAddress(const std::string& adapterName)
{
    std::optional<platform::IPv6Address> found;
    for (const auto& adapter : platform::IPv6Adapters()) {
        if (adapter.softwareLoopback || !SameName(adapter.description, adapterName))
            continue;
        const auto address = std::ranges::find_if(adapter.unicastAddresses, IsLinkLocal);
        if (address != adapter.unicastAddresses.end())
            found = *address;
    }
    return found;
}

std::string FormatMacAddress(const platform::IPv4Adapter& adapter)
{
    const auto [a, b, c, d, e, f] = adapter.hardwareAddress;
    char text[sizeof "00:00:00:00:00:00"];
    std::snprintf(text, sizeof text, "%02x:%02x:%02x:%02x:%02x:%02x", a, b, c, d, e, f);
    return text;
}

} // namespace

bool HasAdapter(const std::string& adapterName)
{
    const auto named = [&](const auto& adapter) { return SameName(adapter.description, adapterName); };
    return IsLocalhost(adapterName) || std::ranges::any_of(platform::IPv4Adapters(), named) ||
           std::ranges::any_of(platform::IPv6Adapters(), named);
}

std::string GetNICIPv4Address(const std::string& adapterName)
{
    if (IsLocalhost(adapterName))
        return "127.0.0.1";
    for (const auto& adapter : platform::IPv4Adapters()) {
        if (SameName(adapter.description, adapterName))
            return adapter.address;
    }
    return kNoIPv4Address;
}

std::string GetNICIPv6Address(const std::string& adapterName)
{
    if (IsLocalhost(adapterName))
        return "::1";
    const auto address = FindLinkLocalAddress(adapterName);
    return address ? address->text : kNoIPv6Address;
}

std::string GetNICIPv6ScopeSuffix(const std::string& adapterName)
{
    if (IsLocalhost(adapterName))
        return {};
    const auto address = FindLinkLocalAddress(adapterName);
    return address ? '%' + FormatUnsignedLong(address->scopeId) : std::string();
}

std::string GetNICMACAddress(const std::string& ipv4Address, const std::string& adapterName)
{
    for (const auto& adapter : platform::IPv4Adapters()) {
        const bool named = adapterName.empty() || SameName(adapter.description, adapterName);
        if (named && adapter.address == ipv4Address)
            return FormatMacAddress(adapter);
    }
    return {};
}

std::string FormatUnsignedLong(unsigned long number)
{
    return std::to_string(number);
}
