/*
 * Runs sessions on a pool of threads that grows on demand and shrinks when idle. take() queues a
 * session and may hire a thread, whose work() loop picks it up, has attend() serve it and gives it
 * back. One monitor guards the queue, the hands and the count of free ones, and is let go while a
 * session is attended. Stopping drops what is queued, allows a short time for replies, then joins
 * the threads.
 */
#include "rpc/net/crew.h"

#include <algorithm>

namespace rpc::net {
namespace {

/// Threads kept for the next sessions; any more end when they find no work.
constexpr std::size_t spare_hands = 2;

/// How long a stop lets calls in progress send their replies.
constexpr std::chrono::milliseconds last_replies{250};

} // namespace

Crew::Crew(Servant servant, GiveBack give_back)
    : m_servant(std::move(servant)), m_give_back(std::move(give_back))
{
}

void Crew::take(SessionPtr session)
{
    const std::scoped_lock lock(m_monitor);
    if (m_stopping)
        return;
    m_queue.push_back(std::move(session));
    if (m_queue.size() > m_free)
        hire();
    m_monitor.notify_all();
}

void Crew::request_stop()
{
    const std::scoped_lock lock(m_monitor);
    if (m_stopping.exchange(true))
        return;
    m_queue.clear();
    for (const Hand& hand : m_hands) {
        // Only residents wait in receive(); the others notice m_stopping before their next
        // request.
        if (hand.resident)
            hand.session->stream().end_receiving();
    }
    m_monitor.notify_all();
}

void Crew::stop()
{
    request_stop();
    {
        const std::scoped_lock lock(m_monitor);
        m_monitor.wait_for(last_replies, [&] { return std::ranges::none_of(m_hands, &Hand::employed); });
        for (const Hand& hand : m_hands) {
            if (hand.session)
                hand.session->stream().end_sending();
        }
    }
    // Not under the lock, which the threads need to finish; m_stopping already keeps m_hands from
    // growing.
    for (Hand& hand : m_hands)
        hand.worker.stop();
}

bool Crew::is_current_thread() const
{
    const std::scoped_lock lock(m_monitor);
    return std::ranges::any_of(m_hands, [](const Hand& hand) { return hand.worker.is_current_thread(); });
}

void Crew::hire()
{
    auto hand = std::ranges::find(m_hands, false, &Hand::employed);
    if (hand == m_hands.end()) {
        if (m_hands.size() == most_threads)
            return;
        hand = m_hands.emplace(hand);
    }

    // Joins the thread that last had this place. It cleared employed in its final turn with the
    // lock, so waiting for it here cannot deadlock.
    hand->worker.stop();
    // The new thread first waits for the lock our caller holds, so m_free is raised before work()
    // lowers it.
    hand->employed = hand->worker.start([this, hand] { work(*hand); });
    if (hand->employed)
        ++m_free;
    else
        m_queue.pop_back(); // Its caller learns at once that nobody will come.
}

void Crew::work(Hand& hand)
{
    std::unique_lock lock(m_monitor);
    for (;;) {
        // With two hands already free, a third that finds the queue empty leaves at once.
        m_monitor.wait([&] { return !m_queue.empty() || m_stopping || m_free > spare_hands; });
        --m_free;
        if (m_queue.empty())
            break;
        hand.session = std::move(m_queue.front());
        m_queue.pop_front();

        try {
            lock.unlock();
            attend(hand);
            lock.lock();
            if (!m_stopping)
                m_give_back(std::move(hand.session));
        } catch (const std::exception&) {
            // The session is over.
            if (!lock)
                lock.lock();
        }
        hand.session.reset();
        hand.resident = false;
        ++m_free;
    }
    hand.employed = false;
    m_monitor.notify_all();
}

void Crew::attend(Hand& hand)
{
    Session& session = *hand.session;
    while (!m_stopping) {
        if (session.has_work())
            session.serve(m_servant);
        else if (session.is_proven() && (hand.resident || settle(hand)))
            session.receive();
        else
            return;
    }
}

bool Crew::settle(Hand& hand)
{
    const std::scoped_lock lock(m_monitor);
    // Decided under the lock: request_stop() either finds this hand resident and wakes it, or has
    // already made it refuse here.
    hand.resident = !m_stopping && std::ranges::count(m_hands, true, &Hand::resident) < most_residents;
    return hand.resident;
}

} // namespace rpc::net
