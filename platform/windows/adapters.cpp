#include "platform/adapters.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <iphlpapi.h>

#include <algorithm>
#include <cstddef>

namespace platform {
namespace {

constexpr ULONG kFirstIPv6ListSize = 16384;
constexpr ULONG kUnicastOnly =
    GAA_FLAG_SKIP_ANYCAST | GAA_FLAG_SKIP_MULTICAST | GAA_FLAG_SKIP_DNS_SERVER | GAA_FLAG_SKIP_FRIENDLY_NAME;

/// A list can outgrow the size that the call before has reported.
constexpr int kAttempts = 3;

/// The first record, inside `storage`, of the list that query(records, &size) writes; null without one.
template <class Record, class Query>
const Record* ReadList(std::vector<std::byte>& storage, ULONG size, Query query)
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        storage.assign(std::max<std::size_t>(size, sizeof(Record)), {});
        auto* first = reinterpret_cast<Record*>(storage.data());
        const ULONG error = query(first, &size);
        if (error == ERROR_SUCCESS)
            return first;
        if (error == ERROR_NO_DATA)
            break;
    }
    return nullptr;
}

std::string Narrow(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return {};
    std::string narrow(size - 1, '\0');
    WideCharToMultiByte(CP_ACP, 0, text, -1, narrow.data(), size, nullptr, nullptr);
    return narrow;
}

std::vector<IPv6Address> UnicastAddresses(const IP_ADAPTER_ADDRESSES& adapter)
{
    std::vector<IPv6Address> addresses;
    for (const auto* entry = adapter.FirstUnicastAddress; entry; entry = entry->Next) {
        const auto& address = *reinterpret_cast<const sockaddr_in6*>(entry->Address.lpSockaddr);
        char text[INET6_ADDRSTRLEN] = {};
        // Unlike WSAAddressToStringA, this works before the socket library is started.
        if (address.sin6_family == AF_INET6 && inet_ntop(AF_INET6, &address.sin6_addr, text, sizeof text))
            addresses.push_back({text, address.sin6_scope_id});
    }
    return addresses;
}

} // namespace

std::vector<IPv4Adapter> IPv4Adapters()
{
    std::vector<std::byte> storage;
    const auto* record = ReadList<IP_ADAPTER_INFO>(storage, sizeof(IP_ADAPTER_INFO), GetAdaptersInfo);

    std::vector<IPv4Adapter> adapters;
    for (; record; record = record->Next) {
        IPv4Adapter adapter{record->Description, record->IpAddressList.IpAddress.String};
        std::copy_n(record->Address, adapter.hardwareAddress.size(), adapter.hardwareAddress.begin());
        adapters.push_back(std::move(adapter));
    }
    return adapters;
}

std::vector<IPv6Adapter> IPv6Adapters()
{
    const auto query = [](IP_ADAPTER_ADDRESSES* records, ULONG* size) {
        return GetAdaptersAddresses(AF_INET6, kUnicastOnly, nullptr, records, size);
    };
    std::vector<std::byte> storage;
    const auto* record = ReadList<IP_ADAPTER_ADDRESSES>(storage, kFirstIPv6ListSize, query);

    std::vector<IPv6Adapter> adapters;
    for (; record; record = record->Next) {
        const bool loopback = record->IfType == IF_TYPE_SOFTWARE_LOOPBACK;
        adapters.push_back({Narrow(record->Description), loopback, UnicastAddresses(*record)});
    }
    return adapters;
}

} // namespace platform
