#pragma once

#include "rpc/net/stream.h"

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

/// Leads from a port of its own to another on loopback, and breaks on demand.
class Cable {
public:
    explicit Cable(int farPort);
    ~Cable();

    int Port() const { return m_near.port(); }

    /// Of the next bytes to come, in either direction, half get through; then that connection is gone.
    void Cut() { m_cut = true; }

    /// As if it were pulled: nothing gets through, not even a goodbye, and a new connection is taken
    /// but not carried until Restore().
    void Pull();
    void Restore();

private:
    struct Strand {
        rpc::net::Stream one;
        rpc::net::Stream other;
        std::jthread forth;
        std::jthread back;
    };

    rpc::net::tcp::socket Dial(const rpc::net::tcp::endpoint& endpoint);
    void Accept();
    /// Under m_lock.
    void Lay(rpc::net::Stream caller);
    void Carry(rpc::net::Stream& from, rpc::net::Stream& to);

    rpc::net::Context m_context;
    const rpc::net::tcp::endpoint m_far;
    rpc::net::tcp::acceptor m_acceptor;
    const rpc::net::tcp::endpoint m_near;
    std::atomic<bool> m_cut = false;
    std::atomic<bool> m_pulled = false;
    std::atomic<bool> m_ending = false;
    std::list<Strand> m_strands;
    std::mutex m_lock;
    std::list<rpc::net::Stream> m_held; ///< taken while pulled
    std::thread m_accepting{&Cable::Accept, this};
};
