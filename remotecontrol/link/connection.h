#pragma once

#include "foundation/threads/monitor.h"
#include "remotecontrol/i_kcrpchandler.h"
#include "remotecontrol/link/liveness.h"
#include "rpc/client.h"

#include <mutex>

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

    /// With a greeting due, requests wait for it: before, the rack host could not answer them. With
    /// `greetingOwesCallBack`, the greeting counts as taken only once the rack host calls back.
    Connection(Number number, const std::string& address, int port, Greeting greeting,
               bool greetingOwesCallBack = false);

    Number GetNumber() const { return m_number; }

    void Connect();
    /// Sends InitNotifier. A greeting that fails ends the connection, and the requests that wait for
    /// it fail at once.
    void Greet(PX_INIT_INFORMATION information);
    /// False when it failed, which ends the connection. Skipped, and true, while a request uses the
    /// connection. It waits only as long as the rack host may stay silent.
    bool Ping();

    /// Until a failure or the rack host ends it. Never waits for a request under way.
    bool Stands();

    // What has been heard on it, judged by Liveness.
    Liveness::Loss Lost() const { return m_liveness.Lost(); }
    Liveness::Clock::duration Left() const { return m_liveness.Left(); }
    /// Something taken waits for a call back.
    bool Owed() const { return m_liveness.Owed(); }
    /// The rack host has called the console.
    void CalledBack() { m_liveness.CalledBack(); }
    /// A request that went out at `sent` has been taken, and only a call back answers it.
    void Owe(Liveness::Clock::time_point sent) { m_liveness.Owe(sent); }

    template <class Method, class... Args>
    void Call(Method method, Args&&... args)
    {
        const Turn turn(*this, Use::Request);
        Hearing([&] { m_client.call(method, std::forward<Args>(args)...); });
    }

    /// Makes the present use and every later one fail at once. Only a request under way may finish,
    /// since the rack host may be carrying it out.
    void Retire();

private:
    enum class Use { None, Upkeep, Request };

    class Turn {
    public:
        Turn(Connection& connection, Use use);
        /// Takes the turn only if nobody has it: see whether it is held.
        Turn(Connection& connection, Use use, std::try_to_lock_t);
        Turn(const Turn&) = delete;
        ~Turn();

        bool Held() const { return m_held; }

    private:
        Connection& m_connection;
        bool m_held = true;
    };

    void Greeted(Greeting outcome);

    /// Runs the exchange, with a turn held, and tells Liveness what was heard.
    void Hearing(const auto& exchange, std::chrono::milliseconds limit = rpc::Client::default_call_timeout)
    {
        m_client.set_call_timeout(limit);
        m_liveness.Asked();
        try {
            exchange();
        } catch (const rpc::Error& error) {
            m_liveness.Ended(CameFromThePeer(error));
            throw;
        } catch (...) {
            m_liveness.Ended(false);
            throw;
        }
        m_liveness.Ended(true);
    }
    static bool CameFromThePeer(const rpc::Error& error);

    const Number m_number;
    rpc::Client m_client;
    const bool m_greetingOwesCallBack;
    Liveness m_liveness{Liveness::Clock::now()};

    kvThread::Monitor m_monitor;
    Use m_use = Use::None;
    Greeting m_greeting;
    bool m_retired = false;
};
