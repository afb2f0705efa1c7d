#pragma once

#include "foundation/threads/monitor.h"
#include "rpc/tcp_server.h"

#include <optional>

/// The server on which the rack host calls the library. It takes any caller: that is how a rack
/// host that has discovered the console gets in touch.
class NotifierServer {
public:
    explicit NotifierServer(bool ipv6);

    /// Starts it the first time, and answers its port every time.
    int Start(const std::function<rpc::Servant()>& makeServant);

    /// For good. Returns when no servant runs any more.
    void Stop();

private:
    rpc::TcpServer m_server;

    kvThread::Monitor m_lock;
    std::optional<int> m_port;
};
