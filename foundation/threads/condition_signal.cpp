/*
 * Lets threads sleep until another thread signals them, using two locks. The outer mutex guards
 * the derived class's state, and the monitor guards the two lists of waiters. A waiter queues an
 * entry, gives up the mutex and sleeps on the monitor; a signal marks the entry and moves it to
 * the other list, from which the waiter removes it.
 */
#include "foundation/threads/condition_signal.h"

#include "foundation/threads/monitor.h"
#include "foundation/threads/thread.h"

#include <list>
#include <optional>

namespace kvThread {

struct ThreadConditionSignal::Impl {
    bool await(std::optional<std::chrono::milliseconds> limit);

    platform::CriticalSection mutex;

    // Each waiter has an entry, true once signalled. A signal is thus addressed to one thread: it
    // cannot be left over by a waiter that timed out, nor taken by one that came later.
    Monitor monitor;
    std::list<bool> asleep;
    std::list<bool> waking;

    void wake_first()
    {
        asleep.front() = true;
        // Splicing moves the node itself, so the iterator that the waiter keeps in await stays
        // valid.
        waking.splice(waking.end(), asleep, asleep.begin());
        monitor.notify_all();
    }
};

bool ThreadConditionSignal::Impl::await(std::optional<std::chrono::milliseconds> limit)
{
    // The monitor is taken before the mutex is left. A signaller that gets the mutex next must
    // wait until this thread sleeps, so its signal is not missed.
    std::unique_lock lock(monitor);
    const auto entry = asleep.insert(asleep.end(), false);
    // This gives up one level of a recursive lock, so the caller must hold the mutex exactly once.
    mutex.Leave();

    const auto is_signalled = [&] { return *entry; };
    if (limit)
        monitor.wait_for(*limit, is_signalled);
    else
        monitor.wait(is_signalled);

    const bool signalled = *entry;
    (signalled ? waking : asleep).erase(entry);
    // A broadcast may be waiting for the waking list to become empty.
    monitor.notify_all();
    // Entering the mutex with the monitor still held would deadlock with a thread that holds the
    // mutex and is about to signal.
    lock.unlock();

    mutex.Enter();
    return signalled;
}

ThreadConditionSignal::ThreadConditionSignal() : m_impl(std::make_unique<Impl>()) {}

ThreadConditionSignal::~ThreadConditionSignal() = default;

void ThreadConditionSignal::await_condition()
{
    m_impl->await(std::nullopt);
}

bool ThreadConditionSignal::await_condition(int microseconds)
{
    return m_impl->await(std::chrono::milliseconds(nearest_milliseconds(microseconds)));
}

void ThreadConditionSignal::signal_condition_single()
{
    const std::scoped_lock lock(m_impl->monitor);
    if (!m_impl->asleep.empty())
        m_impl->wake_first();
}

void ThreadConditionSignal::signal_condition_broadcast()
{
    const std::scoped_lock lock(m_impl->monitor);
    while (!m_impl->asleep.empty())
        m_impl->wake_first();
    // Waiters leave the list before they ask for the mutex, so this ends although the caller holds
    // it.
    m_impl->monitor.wait([&] { return m_impl->waking.empty(); });
}

void ThreadConditionSignal::obtain_mutex()
{
    m_impl->mutex.Enter();
}

bool ThreadConditionSignal::tryobtain_mutex()
{
    return m_impl->mutex.TryEnter();
}

void ThreadConditionSignal::release_mutex()
{
    m_impl->mutex.Leave();
}

} // namespace kvThread
