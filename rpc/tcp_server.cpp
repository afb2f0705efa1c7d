/*
 * Starts and ends a server whose state lives in one Running object, shared through m_running.
 * start() builds it under the monitor; stop() works outside the monitor on a shared_ptr of its
 * own, which keeps the object alive meanwhile. A stop set off by a servant leaves m_running set,
 * and a later start() or stop() from another thread completes it.
 */
#include "rpc/tcp_server.h"

#include "rpc/net/crew.h"
#include "rpc/net/lobby.h"

namespace rpc {

/// Sessions go from the lobby to the crew when they have work, and may come back when it is done.
struct TcpServer::Running {
    Running(Servant servant, const std::string& address, int port, std::size_t message_limit)
        : crew(std::move(servant), [this](net::SessionPtr session) { lobby.readmit(std::move(session)); }),
          lobby(context, {asio::ip::make_address(address), net::checked_port(port)}, message_limit,
                [this](net::SessionPtr session) { crew.take(std::move(session)); })
    {
        if (!lobby.start())
            throw Error(ErrorId::setup_failed, "no thread");
    }

    // The order matters: the lobby is built from the context, and destruction runs the other way
    // round.
    net::Context context;
    net::Crew crew;
    net::Lobby lobby;
};

TcpServer::TcpServer(std::string_view address, std::size_t message_limit)
    : m_address(address), m_message_limit(message_limit)
{
}

TcpServer::~TcpServer()
{
    stop();
}

int TcpServer::start(Servant servant, int port)
{
    if (const auto previous = running(); previous && previous->crew.is_stopping())
        stop();

    const std::scoped_lock lock(m_monitor);
    if (!m_running) {
        m_running = net::failing_as(ErrorId::setup_failed, [&] {
            return std::make_shared<Running>(std::move(servant), m_address, port, m_message_limit);
        });
    }
    // Reached, for one, when a servant calls start() during a stop, since stop() then returns
    // early.
    if (m_running->crew.is_stopping())
        throw Error(ErrorId::setup_failed, "the server is being stopped");
    return m_running->lobby.port();
}

void TcpServer::stop()
{
    const auto ending = running();
    if (!ending)
        return;
    ending->crew.request_stop();
    ending->lobby.stop();
    // A crew thread cannot wait for its own end.
    if (ending->crew.is_current_thread())
        return;
    ending->crew.stop();

    const std::scoped_lock lock(m_monitor);
    // Another thread may have finished this stop and started anew meanwhile; that server must
    // stay.
    if (m_running == ending)
        m_running.reset();
}

bool TcpServer::is_current_thread() const
{
    const auto now = running();
    return now && now->crew.is_current_thread();
}

std::shared_ptr<TcpServer::Running> TcpServer::running() const
{
    const std::scoped_lock lock(m_monitor);
    return m_running;
}

} // namespace rpc
