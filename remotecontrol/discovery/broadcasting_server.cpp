#include "remotecontrol/discovery/broadcasting_server.h"

#include "remotecontrol/i_kcrpcbroadcast.h"
#include "rpc/error.h"
#include "rpc/multicast_sender.h"

namespace {

constexpr std::chrono::milliseconds kAnnouncementInterval{100};

void Announce(rpc::MulticastSender& group, const broadcastDetails& details)
{
    try {
        if (details.consoleName.empty()) {
            group.call(I_Broadcast::ServerIsRunningOnPort, details.port, details.address);
        } else {
            group.call(I_Broadcast::ServerIsRunningOn, details.port, details.vendorId, details.consoleType,
                       details.consoleName, details.interfaceVersion, details.address);
        }
    } catch (const rpc::Error&) {
        // A datagram may get lost anywhere; that is what the repeats are for.
    }
}

} // namespace

CBroadcastingServer::~CBroadcastingServer()
{
    // All at once, so that none goes on while another is being joined.
    for (auto& burst : m_bursts)
        burst.request_stop();
}

void CBroadcastingServer::Start(int port, std::string vendorId, std::string consoleType,
                                std::string consoleName, int version, const std::string& adapterIPv4,
                                int count, const std::string& address)
{
    if (adapterIPv4.empty() || (count < 1 && count != kUntilClosed))
        return;

    const broadcastDetails details{
        std::move(vendorId), std::move(consoleType), std::move(consoleName), version, port, address};
    for (auto& burst : m_bursts) {
        if (burst.start([=, &burst] { BroadcastThreadFunc(burst, details, adapterIPv4, count); }))
            return;
    }
}

void CBroadcastingServer::BroadcastThreadFunc(kvThread::Worker& burst, const broadcastDetails& details,
                                              const std::string& adapterIPv4, int count)
{
    rpc::MulticastSender group(I_Broadcast::name, kDiscoveryGroup, kDiscoveryPort, adapterIPv4);
    do {
        Announce(group, details);
    } while ((count == kUntilClosed || count-- > 0) && burst.sleep(kAnnouncementInterval));
}
