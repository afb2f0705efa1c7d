#pragma once

#include "foundation/threads/worker.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

class CBroadcastingServer;

namespace Voxlane {
class RemoteVLHandler;
}

struct DiscoverySettings {
    std::string adapterName;
    std::string vendorId;
    std::string consoleType;
    std::string consoleName;
    bool audioNetwork = false; ///< As a node of the audio network, not by multicast.
    bool ipv6 = false;
};

/// Tells rack hosts on one adapter's network where the notification server listens.
///
/// Any threads may start and stop it at once. Neither throws, waits out a sleep or calls back, so
/// the caller may hold locks of its own.
class Discovery {
public:
    explicit Discovery(DiscoverySettings settings);
    /// Ends the announcements that are under way, too.
    ~Discovery();

    /// Starts anew: waits in the background for the adapter to have an address, then answers whoever
    /// asks. A failure leaves discovery off until the next start. The result is always false.
    /// A name that no adapter has is traced, unless it is empty.
    bool StartDiscovery(int notificationPort);

    /// No request is taken after this. A burst of announcements that has begun runs to its end.
    void StopDiscovery();

private:
    struct Addresses {
        std::string ipv4;
        std::string ipv6;
    };

    void DiscoveryThreadFunc(int notificationPort);
    void InitializeRemoteVL(int notificationPort);
    std::optional<Addresses> WaitForAddress(std::chrono::milliseconds step);

    const DiscoverySettings m_settings;
    const std::unique_ptr<CBroadcastingServer> m_broadcastingServer;
    const std::unique_ptr<Voxlane::RemoteVLHandler> m_audioNetworkHandler; ///< May be null.
    kvThread::Monitor m_startStop; ///< Held while m_thread is joined, so its body never takes it.
    kvThread::Worker m_thread;
};
