/*
 * Relays bytes between callers on its own port and the far port. One thread accepts; each
 * connection laid gets two more, one for each direction, which look at the shared flags after
 * every receive.
 */
#include "tests/faults/cable.h"

#include "tests/support/wait.h"

using namespace rpc::net;

Cable::Cable(int farPort)
    : m_far(asio::ip::address_v4::loopback(), checked_port(farPort)),
      m_acceptor(m_context.io, {m_far.address(), 0}), m_near(m_acceptor.local_endpoint())
{
}

Cable::~Cable()
{
    // The order matters: Restore frees the threads that wait for the cable, the dial wakes a
    // blocked accept, and after the join nobody adds strands, so the list needs no lock.
    m_ending = true;
    Restore();
    Dial(m_near);
    m_accepting.join();
    for (const Strand& strand : m_strands) {
        strand.one.end_receiving();
        strand.other.end_receiving();
    }
}

tcp::socket Cable::Dial(const tcp::endpoint& endpoint)
{
    tcp::socket socket(m_context.io);
    socket.connect(endpoint);
    return socket;
}

void Cable::Pull()
{
    m_pulled = true;
}

void Cable::Restore()
{
    const std::scoped_lock lock(m_lock);
    // Changed under the lock, so that Accept cannot put a caller on hold just after the held ones
    // were let through.
    m_pulled = false;
    m_pulled.notify_all();
    // What was taken meanwhile goes through now, as a connection does whose packets get through again.
    for (; !m_held.empty(); m_held.pop_front())
        Lay(std::move(m_held.front()));
}

void Cable::Accept()
{
    while (!m_ending) {
        try {
            Stream caller(m_acceptor.accept());
            const std::scoped_lock lock(m_lock);
            m_pulled ? m_held.push_back(std::move(caller)) : Lay(std::move(caller));
        } catch (const std::system_error&) {
            // The caller has gone already.
        }
    }
}

void Cable::Lay(Stream caller)
{
    try {
        // A failed dial throws before a strand is added. The threads keep references to the
        // strand, which a list never moves.
        Strand& strand = m_strands.emplace_back(std::move(caller), Stream(Dial(m_far)));
        strand.forth = std::jthread([&] { Carry(strand.one, strand.other); });
        strand.back = std::jthread([&] { Carry(strand.other, strand.one); });
    } catch (const std::system_error&) {
        // Nobody listens at the far end.
    }
}

void Cable::Carry(Stream& from, Stream& to)
{
    try {
        char bytes[4096];
        for (bool cut = false; !cut;) {
            const std::size_t size = from.receive(bytes);
            if (m_pulled)
                continue;
            // The exchange lets a single thread claim the cut: of 100 bytes it sends 50, then ends
            // both sides.
            cut = m_cut.exchange(false);
            to.send({bytes, cut ? size / 2 : size}, Clock::now() + support::kPatience);
        }
    } catch (const rpc::Error&) {
        // One end has hung up.
    }
    // Even a connection that has ended stays silent towards both ends until the cable is restored.
    m_pulled.wait(true);
    from.say_goodbye();
    to.say_goodbye();
}
