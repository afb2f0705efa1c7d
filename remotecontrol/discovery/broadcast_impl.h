#pragma once

#include "remotecontrol/discovery/broadcasting_server.h"
#include "rpc/servant.h"

#include <atomic>
#include <map>
#include <string>

/// The servant of I_Broadcast: notes requests for announcements, and who else announces itself.
class BroadcastImpl {
public:
    static constexpr std::size_t kMostServers = 64;

    struct Server {
        broadcastDetails details;
        double lastHeardMilliseconds = 0;
    };

    struct Heard {
        /// By address. When it is full, the one that has been silent longest makes room.
        std::map<std::string, Server> servers;
        /// A server has been entered or has changed.
        bool changed = false;
        // Of the last ServerIsRunningOnPort.
        int lastPort = 0;
        std::string lastAddress;
    };

    /// For one listener, which this object outlives.
    rpc::Servant MakeServant();

    /// Whether anyone has asked for announcements since the last call. For any thread.
    bool TakeDiscoveryRequest() { return m_discoveryRequested.exchange(false); }

    /// For the listener's thread, or for any once the listener is gone.
    const Heard& GetHeard() const { return m_heard; }

    void SendDiscoveryPackets() { m_discoveryRequested = true; }
    /// An empty address stands for the caller's.
    void ServerIsRunningOn(const rpc::Caller& caller, broadcastDetails details);
    void ServerIsRunningOnPort(int port, std::string address);

private:
    void ForgetLongestSilent();

    std::atomic<bool> m_discoveryRequested{false};
    Heard m_heard;
};
