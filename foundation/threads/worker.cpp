/*
 * Runs one body at a time on a thread of its own, with the shared fields guarded by the monitor.
 * start raises m_started and run raises m_finished at its end, so the two differ while a thread is
 * busy. stop sets the flag, waits for the counts to meet and then joins the thread.
 */
#include "foundation/threads/worker.h"

#include "foundation/detail/guarded.h"

#include <utility>

namespace kvThread {

bool Worker::start(std::function<void()> body, ThreadPriority priority)
{
    const std::scoped_lock lock(m_monitor);
    if (m_started != m_finished)
        return false;
    // The previous thread may have ended by itself, with its handle still open. Before the first
    // start the handle is invalid and this does nothing.
    join_finished();

    m_body = std::move(body);
    m_stop_requested = false;
    // The new thread first needs the monitor, so it cannot go on before m_started is counted and
    // the lock is released.
    m_thread = StartThread(run, this, priority);
    if (m_thread == invalid_thread)
        return false;
    ++m_started;
    return true;
}

void Worker::request_stop()
{
    const std::scoped_lock lock(m_monitor);
    m_stop_requested = true;
    m_monitor.notify_all();
}

void Worker::stop()
{
    const std::scoped_lock lock(m_monitor);
    m_stop_requested = true;
    m_monitor.notify_all();
    // A body that waited here would wait for its own end.
    if (on_own_thread())
        return;

    // A start that slips in meanwhile has joined our thread; the one it began is not ours to wait for.
    const unsigned ours = m_started;
    // With ours at 3, the wait ends when m_finished reaches 3 or a new start makes m_started 4.
    m_monitor.wait([&] { return m_finished == ours || m_started != ours; });
    if (m_started == ours)
        join_finished();
}

bool Worker::is_running() const
{
    const std::scoped_lock lock(m_monitor);
    return m_started != m_finished;
}

bool Worker::is_current_thread() const
{
    const std::scoped_lock lock(m_monitor);
    return on_own_thread();
}

bool Worker::stop_requested() const
{
    const std::scoped_lock lock(m_monitor);
    return m_stop_requested;
}

bool Worker::sleep(std::chrono::milliseconds time)
{
    const std::scoped_lock lock(m_monitor);
    return !m_monitor.wait_for(time, [&] { return m_stop_requested; });
}

unsigned int Worker::run(void* self)
{
    Worker& worker = *static_cast<Worker*>(self);
    std::unique_lock lock(worker.m_monitor);
    worker.m_thread_ref = GetCurrentThreadRef();
    // Taken out of the member, so that the body runs and is destroyed without the lock.
    auto body = std::exchange(worker.m_body, nullptr);
    lock.unlock();

    try {
        kvKalvoV9_9::ReadyToCatch();
        body();
    } catch (...) {
        // We are a guest in the host's process.
    }
    // What the body captured is destroyed before the end is counted, so it is gone when stop
    // returns.
    body = nullptr;

    lock.lock();
    // Windows can give the id to a later thread, which must not pass for this one.
    worker.m_thread_ref = {};
    ++worker.m_finished;
    worker.m_monitor.notify_all();
    return 0;
}

bool Worker::on_own_thread() const
{
    // The caller holds the monitor. With no thread at work the reference is 0, which matches
    // nobody.
    return m_thread_ref == GetCurrentThreadRef();
}

// Safe under the lock: a finished thread does not take it again.
void Worker::join_finished()
{
    WaitForThreadExit(m_thread);
    CloseThreadHandle(std::exchange(m_thread, invalid_thread));
}

} // namespace kvThread
