#pragma once

#include "foundation/threads/worker.h"
#include "rpc/net/session.h"

#include <deque>
#include <list>

namespace rpc::net {

/// The threads that run a server's servant: as many as there are sessions with work, so that a servant
/// that blocks holds up no other connection.
///
/// A thread stays with its session and waits there for the next request, which then is read, run and
/// answered without a hand-over. Only a few may; the others give their session back once it is served.
class Crew {
public:
    /// Stacks take address space, of which a 32-bit host has little. Further sessions queue.
    static constexpr std::size_t most_threads = 64;
    static constexpr int most_residents = 8;

    using GiveBack = std::function<void(SessionPtr)>;

    Crew(Servant servant, GiveBack give_back);
    ~Crew() { stop(); }

    void take(SessionPtr session);

    /// No further request is begun.
    void request_stop();
    /// Returns when the threads are gone. Not from one of them.
    void stop();

    bool is_stopping() const { return m_stopping; }
    bool is_current_thread() const;

private:
    struct Hand {
        bool employed = false;
        bool resident = false;
        SessionPtr session;
        kvThread::Worker worker;
    };

    void hire();
    void work(Hand& hand);
    void attend(Hand& hand);
    bool settle(Hand& hand);

    const Servant m_servant;
    const GiveBack m_give_back;

    // Taken before the lobby's lock and a worker's. Nothing that waits for a peer or a servant holds it.
    mutable kvThread::Monitor m_monitor;
    std::atomic<bool> m_stopping = false;
    std::deque<SessionPtr> m_queue;
    /// Employed, but without a session.
    std::size_t m_free = 0;
    std::list<Hand> m_hands;
};

} // namespace rpc::net
