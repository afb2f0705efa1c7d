#pragma once

#include "foundation/threads/worker.h"

#include <array>
#include <string>

/// Where every I_Broadcast call goes.
inline constexpr const char* kDiscoveryGroup = "232.5.5.5";
inline constexpr int kDiscoveryPort = 50001;

/// What one burst announces.
struct broadcastDetails {
    std::string vendorId;
    std::string consoleType;
    std::string consoleName;
    int interfaceVersion = 0;
    int port = 0;
    std::string address;
};

/// Sends bursts of announcements, 100 ms apart, to the discovery group. Any thread may start one.
class CBroadcastingServer {
public:
    /// As a count: announce for as long as the server lives.
    static constexpr int kUntilClosed = -1;
    static constexpr std::size_t kMostBursts = 16;

    /// Ends every burst before its next announcement.
    ~CBroadcastingServer();

    /// Begins a burst of count + 1 announcements through the adapter with that IPv4 address; any other
    /// count below 1, or an empty adapter, sends nothing. Bursts overlap. While kMostBursts run, no
    /// other begins: whoever asked hears those.
    void Start(int port, std::string vendorId, std::string consoleType, std::string consoleName, int version,
               const std::string& adapterIPv4, int count, const std::string& address);

private:
    static void BroadcastThreadFunc(kvThread::Worker& burst, const broadcastDetails& details,
                                    const std::string& adapterIPv4, int count);

    std::array<kvThread::Worker, kMostBursts> m_bursts;
};
