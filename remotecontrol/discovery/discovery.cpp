#include "remotecontrol/discovery/discovery.h"

#include "audionode/remote_vl_handler.h"
#include "include/rpx.h"
#include "remotecontrol/debug_trace.h"
#include "remotecontrol/discovery/adapters.h"
#include "remotecontrol/discovery/broadcast_impl.h"
#include "remotecontrol/discovery/broadcasting_server.h"
#include "rpc/multicast_listener.h"

#include <cstdio>

namespace {

/// The requests that arrive within one step share a burst.
constexpr std::chrono::milliseconds kPollingStep{10};
constexpr std::chrono::milliseconds kWaitingStep{100};

/// Repeats of the first announcement: a request is answered six times.
constexpr int kBurstCount = 5;

bool IsAddress(const std::string& text)
{
    return !text.empty() && text != kNoIPv4Address && text != kNoIPv6Address;
}

std::string NodeDescription(const DiscoverySettings& settings)
{
    constexpr const char* kSeparator = ":;";
    return settings.vendorId + kSeparator + settings.consoleType + kSeparator + settings.consoleName +
           kSeparator + std::to_string(RPX_INTERFACE_VERSION);
}

} // namespace

Discovery::Discovery(DiscoverySettings settings)
    : m_settings(std::move(settings)), m_broadcastingServer(std::make_unique<CBroadcastingServer>()),
      m_audioNetworkHandler(Voxlane::create_remote_vl_handler())
{
}

Discovery::~Discovery()
{
    StopDiscovery();
}

bool Discovery::StartDiscovery(int notificationPort)
{
    const std::scoped_lock lock(m_startStop);
    m_thread.stop();
    if (m_settings.audioNetwork && !m_audioNetworkHandler)
        return false;

    // An empty name names none; any other is the host's mistake, which would pass unnoticed.
    const std::string& adapter = m_settings.adapterName;
    if (!adapter.empty() && !HasAdapter(adapter))
        DebugTrace("%s : no network adapter has the description \"%s\"", "KCRPCCore::StartDiscovery",
                   adapter.c_str());
    // Whatever these throw, a socket's failure or an address parser's int, ends their thread only.
    if (!m_settings.audioNetwork)
        m_thread.start([this, notificationPort] { DiscoveryThreadFunc(notificationPort); });
    else
        m_thread.start([this, notificationPort] { InitializeRemoteVL(notificationPort); });
    return false;
}

void Discovery::StopDiscovery()
{
    const std::scoped_lock lock(m_startStop);
    m_thread.stop();
    if (m_settings.audioNetwork && m_audioNetworkHandler)
        m_audioNetworkHandler->stop();
}

void Discovery::DiscoveryThreadFunc(int notificationPort)
{
    const auto own = WaitForAddress(kPollingStep);
    if (!own)
        return;

    BroadcastImpl servant;
    const rpc::MulticastListener listener(servant.MakeServant(), kDiscoveryGroup, kDiscoveryPort, own->ipv4);
    while (m_thread.sleep(kPollingStep)) {
        if (servant.TakeDiscoveryRequest()) {
            m_broadcastingServer->Start(notificationPort, m_settings.vendorId, m_settings.consoleType,
                                        m_settings.consoleName, RPX_INTERFACE_VERSION, own->ipv4, kBurstCount,
                                        m_settings.ipv6 ? own->ipv6 : own->ipv4);
        }
    }
}

void Discovery::InitializeRemoteVL(int notificationPort)
{
    std::fputs("KCRPCCore::InitializeRemoteVL() Initializing RemoteVLHandler\n", stdout);
    const auto own = WaitForAddress(kWaitingStep);
    if (!own)
        return;

    const Voxlane::connection_info_type connection{
        .address_type = m_settings.ipv6 ? Voxlane::address_type_ipv6 : Voxlane::address_type_ipv4,
        .port = static_cast<std::uint16_t>(notificationPort),
        .ipv4 = Voxlane::ipv4_from_string(own->ipv4),
        .ipv6 = Voxlane::ipv6_from_string(own->ipv6).interface_identifier(),
        .description = NodeDescription(m_settings),
    };
    const std::string mac = GetNICMACAddress(own->ipv4, m_settings.adapterName);
    m_audioNetworkHandler->start(mac, connection, /*flag=*/true, /*sink=*/nullptr);
}

/// Waits for the kind of address that rack hosts are to be told; the other kind may be missing.
/// Nothing when stopped first.
std::optional<Discovery::Addresses> Discovery::WaitForAddress(std::chrono::milliseconds step)
{
    const std::string& adapter = m_settings.adapterName;
    do {
        const std::string address = m_settings.ipv6 ? GetNICIPv6Address(adapter) : GetNICIPv4Address(adapter);
        if (IsAddress(address)) {
            return m_settings.ipv6 ? Addresses{GetNICIPv4Address(adapter), address}
                                   : Addresses{address, GetNICIPv6Address(adapter)};
        }
    } while (m_thread.sleep(step));
    return std::nullopt;
}
