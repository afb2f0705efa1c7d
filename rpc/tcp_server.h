#pragma once

#include "foundation/threads/monitor.h"
#include "rpc/servant.h"

#include <memory>

namespace rpc {

/// Serves one servant over TCP. Any thread may call any member.
///
/// The calls of one connection run in order, those of different connections side by side: a servant
/// may block, even on a call that has yet to arrive on another connection.
class TcpServer {
public:
    static constexpr std::size_t default_message_limit = 1 << 20;
    static constexpr int any_port = 0;

    /// The address is numeric: "0.0.0.0" takes IPv4 callers, "::0" takes IPv6 and IPv4 ones.
    explicit TcpServer(std::string_view address, std::size_t message_limit = default_message_limit);
    /// Stops. A servant must not destroy its own server; see is_current_thread().
    ~TcpServer();

    /// Returns the port. A server that runs already stays as it is; a stopped one starts anew.
    /// Throws Error.
    int start(Servant servant, int port = any_port);

    /// Closes the port and every connection, and returns when no servant runs any more.
    /// Called by a servant it only sets this off.
    void stop();

    /// Whether the caller is a servant of this server.
    bool is_current_thread() const;

private:
    struct Running;
    std::shared_ptr<Running> running() const;

    const std::string m_address;
    const std::size_t m_message_limit;
    mutable kvThread::Monitor m_monitor;
    std::shared_ptr<Running> m_running;
};

} // namespace rpc
