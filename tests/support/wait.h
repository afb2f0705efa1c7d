// How tests wait: for an event, with a deadline so generous that only a fault reaches it.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace support {

inline constexpr std::chrono::seconds kPatience{30};

/// Happens once; one thread sets it and others wait for it.
class Event {
public:
    void Set()
    {
        const std::scoped_lock lock(m_mutex);
        m_set = true;
        m_changed.notify_all();
    }

    bool Wait()
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, kPatience, [&] { return m_set; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_set = false;
};

/// Polls a state that announces itself in no other way.
template <class Predicate>
[[nodiscard]] bool Eventually(Predicate holds)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace support
