#include "remotecontrol/discovery/broadcast_impl.h"

#include "foundation/microseconds.h"
#include "remotecontrol/i_kcrpcbroadcast.h"

#include <algorithm>

namespace {

bool IsRepeat(const broadcastDetails& known, const broadcastDetails& heard)
{
    return known.port == heard.port && known.consoleName == heard.consoleName &&
           known.interfaceVersion == heard.interfaceVersion;
}

} // namespace

rpc::Servant BroadcastImpl::MakeServant()
{
    using std::string;
    rpc::Servant servant(I_Broadcast::name);
    servant.on(I_Broadcast::SendDiscoveryPackets, [this] { SendDiscoveryPackets(); });
    servant.on(I_Broadcast::ServerIsRunningOnPort,
               [this](int port, const string& address) { ServerIsRunningOnPort(port, address); });
    servant.on(I_Broadcast::ServerIsRunningOn,
               [this](const rpc::Caller& caller, int port, const string& vendorId, const string& consoleType,
                      const string& consoleName, int version, const string& address) {
                   ServerIsRunningOn(caller, {vendorId, consoleType, consoleName, version, port, address});
               });
    return servant;
}

void BroadcastImpl::ServerIsRunningOn(const rpc::Caller& caller, broadcastDetails details)
{
    if (details.address.empty())
        details.address = caller.address;

    const bool known = m_heard.servers.contains(details.address);
    if (!known && m_heard.servers.size() == kMostServers)
        ForgetLongestSilent();

    Server& server = m_heard.servers[details.address];
    server.lastHeardMilliseconds = kvKalvoV9_9::UMicroseconds().MilliSeconds();
    if (known && IsRepeat(server.details, details))
        return;
    server.details = std::move(details);
    m_heard.changed = true;
}

void BroadcastImpl::ServerIsRunningOnPort(int port, std::string address)
{
    m_heard.lastPort = port;
    m_heard.lastAddress = std::move(address);
}

void BroadcastImpl::ForgetLongestSilent()
{
    const auto lastHeard = [](const auto& entry) { return entry.second.lastHeardMilliseconds; };
    m_heard.servers.erase(std::ranges::min_element(m_heard.servers, {}, lastHeard));
}
