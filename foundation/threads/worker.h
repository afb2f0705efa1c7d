#pragma once

#include "foundation/threads/monitor.h"
#include "foundation/threads/thread.h"

#include <functional>

namespace kvThread {

/// Owns one thread at a time, with its stop flag and a sleep that a stop interrupts.
/// Any thread may call any member at any time. Declare it after what its body uses.
class Worker {
public:
    Worker() = default;
    ~Worker() { stop(); }

    /// False when a body still runs (even one that was asked to stop) or no thread is to be had.
    /// An exception that escapes the body ends the thread, not the process.
    bool start(std::function<void()> body, ThreadPriority priority = priority_normal);

    void request_stop();
    /// Requests the stop and returns once that thread is gone. The body itself can only request.
    void stop();

    bool is_running() const;
    bool is_current_thread() const;

    // For the body.

    bool stop_requested() const;
    /// False, at once, when a stop is requested.
    bool sleep(std::chrono::milliseconds time);

private:
    static unsigned int run(void* self);
    bool on_own_thread() const;
    void join_finished();

    mutable Monitor m_monitor;
    std::function<void()> m_body;
    ThreadHandle m_thread = invalid_thread;
    KCThreadRef m_thread_ref;
    unsigned m_started = 0;
    unsigned m_finished = 0;
    bool m_stop_requested = false;
};

} // namespace kvThread
