#pragma once

#include "platform/sync.h"

#include <chrono>
#include <mutex>

namespace kvThread {

/// The library's own lock, for std::scoped_lock, and the waits on what it guards. Not recursive.
///
/// It stands in for std::mutex and std::condition_variable, whose MinGW forms time their waits by
/// the wall clock: setting the console's clock would stretch or cut every time-out.
class Monitor {
public:
    using clock = std::chrono::steady_clock;

    void lock() { m_lock.Lock(); }
    void unlock() { m_lock.Unlock(); }

    /// Call it with the lock held where a woken thread might destroy the monitor.
    void notify_all() { m_lock.WakeAll(); }

    // The caller of a wait holds the lock. A timed wait answers whether `done` came true.

    template <class Predicate>
    void wait(Predicate done)
    {
        while (!done())
            m_lock.Wait();
    }

    template <class Predicate>
    bool wait_until(clock::time_point deadline, Predicate done)
    {
        while (!done()) {
            const auto left = deadline - clock::now();
            if (left <= clock::duration::zero())
                return false;
            m_lock.WaitFor(std::chrono::ceil<std::chrono::milliseconds>(left));
        }
        return true;
    }

    template <class Predicate>
    bool wait_for(clock::duration limit, Predicate done)
    {
        return wait_until(clock::now() + limit, done);
    }

private:
    platform::ConditionLock m_lock;
};

} // namespace kvThread
