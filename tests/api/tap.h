#pragma once

#include "tests/api/wire.h"

#include <atomic>

namespace wire {

/// Passes one connection on to a port and keeps its requests.
class Tap {
public:
    explicit Tap(int target) : m_relay(rpc::test::in_background([=, this] { Relay(target); })) {}
    /// Waits for the next ping.
    ~Tap() { m_ending = true; }

    int Port() const { return m_listener.port(); }
    int Pings() const { return m_pings; }

    /// The frames since the last time, but for pings.
    std::vector<std::string> Take()
    {
        const std::scoped_lock lock(m_mutex);
        return std::exchange(m_frames, {});
    }

private:
    void Relay(int target)
    {
        constexpr std::size_t kMethodOffset = 23;
        auto library = m_listener.accept();
        for (rpc::test::RawConnection rackHost(target); !m_ending;) {
            const std::string frame = library.receive_frame();
            if (frame[kMethodOffset] == '\xff') {
                ++m_pings;
            } else {
                const std::scoped_lock lock(m_mutex);
                m_frames.push_back(frame);
            }
            library.send(rackHost.exchange(frame));
        }
    }

    rpc::test::RawListener m_listener;
    std::atomic<int> m_pings = 0;
    std::atomic<bool> m_ending = false;
    std::mutex m_mutex;
    std::vector<std::string> m_frames;
    std::future<std::optional<rpc::ErrorId>> m_relay;
};

} // namespace wire
