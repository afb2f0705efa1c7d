#pragma once

#include "foundation/threads/monitor.h"
#include "remotecontrol/i_kcrpchandler.h"
#include "rpc/client.h"

#include <functional>

/// The client of one rack host, used by one call at a time. Whoever calls holds a shared_ptr to it,
/// so the link can move on to the next one without destroying this one under a call.
///
/// After the rack host has ended a connection, only Ping() makes the next one: what answers there
/// may be a rack host that has started anew on the same port, which a request must not be the first
/// to reach. It has yet to learn where the console listens.
class Connection {
public:
    enum class Greeting { None, Due };

    /// How a ping was answered. AfterLoss: on a new connection, made after the rack host had ended
    /// the one before.
    enum class Echo { None, Answered, AfterLoss };

    /// Thrown by Call when the greeting takes long. The rack host may be holding it up for a
    /// callback that this very call comes from, so waiting on could never succeed.
    struct StillGreeting {};

    /// With a greeting due, requests wait for it: before, the rack host could not answer them.
    Connection(const std::string& address, int port, Greeting greeting);

    void Connect();
    /// Sends InitNotifier with the record that `prepare` gives.
    void Greet(const std::function<PX_INIT_INFORMATION()>& prepare);
    Echo Ping();

    template <class Method, class... Args>
    void Call(Method method, Args&&... args)
    {
        const Turn turn(*this, Use::Request);
        m_client.call(method, std::forward<Args>(args)...);
    }

    /// Makes the present use and every later one fail at once. Only a request under way may finish,
    /// since the rack host may be carrying it out.
    void Retire();

private:
    enum class Use { None, Upkeep, Greeting, Request };

    class Turn {
    public:
        Turn(Connection& connection, Use use);
        Turn(const Turn&) = delete;
        ~Turn();

    private:
        Connection& m_connection;
    };

    rpc::Client m_client;

    kvThread::Monitor m_monitor;
    Use m_use = Use::None;
    Greeting m_greeting;
    bool m_retired = false;
};
