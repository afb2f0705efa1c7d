#pragma once

#include "foundation/threads/worker.h"
#include "rpc/net/bell.h"
#include "rpc/net/session.h"

namespace rpc::net {

/// One thread that accepts connections and minds all those that have no whole request yet, so that an
/// idle or half-sent connection costs a socket and the bytes it sent, but no thread.
class Lobby {
public:
    /// Beyond this many, a newcomer displaces the one that has waited longest, strangers first.
    static constexpr std::size_t capacity = 512;

    using Forward = std::function<void(SessionPtr)>;

    /// Listens. `forward` will receive each session that has work. Throws std::system_error.
    Lobby(Context& context, const tcp::endpoint& endpoint, std::size_t longest_request, Forward forward);
    ~Lobby() { stop(); }

    int port() const { return m_endpoint.port(); }

    /// False when no thread is to be had.
    bool start();
    /// Returns with the port and the waiting connections closed.
    void stop();

    /// Takes a session back, from any thread.
    void readmit(SessionPtr session);

private:
    void run();
    void attend();
    void hear(SessionPtr& session);
    void accept();
    void seat(SessionPtr session);

    const std::size_t m_longest_request;
    const Forward m_forward;
    tcp::acceptor m_acceptor;
    tcp::endpoint m_endpoint;
    Bell m_bell;
    /// The longest-waiting first. Only the thread touches it.
    std::vector<SessionPtr> m_waiting;

    kvThread::Monitor m_monitor;
    std::vector<SessionPtr> m_returning;

    kvThread::Worker m_worker;
};

} // namespace rpc::net
