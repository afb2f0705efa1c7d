#pragma once

#include "foundation/threads/monitor.h"
#include "remotecontrol/i_kcrpchandler.h"
#include "rpc/client.h"

#include <atomic>

/// One connection to a rack host, used by one call at a time. Whoever calls holds a shared_ptr to it,
/// so the link can move on to the next one without destroying this one under a call.
///
/// It is made once and never made again: a failure or the rack host's goodbye ends it for good, and
/// every later use fails at once with nothing sent. Whatever answers on a new connection may be a rack
/// host that has started anew on the same port and has yet to learn where the console listens, so only
/// the link makes one, and greets on it before any request may go out on it.
class Connection {
public:
    /// Connections are numbered in the order in which they are made, from 1 up.
    using Number = unsigned;

    enum class Greeting { None, Due, Failed };

    /// Thrown by Call when the greeting takes long. The rack host may be holding it up for a
    /// callback that this very call comes from, so waiting on could never succeed.
    struct StillGreeting {};
    /// Thrown by Call when the connection was given up, or its greeting failed, before anything was
    /// sent on it.
    struct GivenUp {};

    /// With a greeting due, requests wait for it: before, the rack host could not answer them.
    Connection(Number number, const std::string& address, int port, Greeting greeting);

    Number GetNumber() const { return m_number; }

    void Connect();
    /// Sends InitNotifier. A greeting that fails ends the connection, and the requests that wait for
    /// it fail at once.
    void Greet(PX_INIT_INFORMATION information);
    /// False when it failed, which ends the connection.
    bool Ping();

    /// Until a failure or the rack host ends it.
    bool Stands();
    /// A call on it ran out of time: the rack host has not answered for a whole call's time-out.
    bool WentSilent() const { return m_silent; }

    template <class Method, class... Args>
    void Call(Method method, Args&&... args)
    {
        const Turn turn(*this, Use::Request);
        Noting([&] { m_client.call(method, std::forward<Args>(args)...); });
    }

    /// Makes the present use and every later one fail at once. Only a request under way may finish,
    /// since the rack host may be carrying it out.
    void Retire();

private:
    enum class Use { None, Upkeep, Request };

    class Turn {
    public:
        Turn(Connection& connection, Use use);
        Turn(const Turn&) = delete;
        ~Turn();

    private:
        Connection& m_connection;
    };

    void Greeted(Greeting outcome);

    /// Runs the exchange, and notes whether its failure was the rack host's silence.
    void Noting(const auto& exchange)
    {
        try {
            exchange();
        } catch (const rpc::Error& error) {
            m_silent = m_silent || error.id() == rpc::ErrorId::reply_timeout ||
                       error.id() == rpc::ErrorId::send_timeout;
            throw;
        }
    }

    const Number m_number;
    rpc::Client m_client;
    std::atomic<bool> m_silent = false;

    kvThread::Monitor m_monitor;
    Use m_use = Use::None;
    Greeting m_greeting;
    bool m_retired = false;
};
