#include "remotecontrol/requests/work_queue.h"

#include "foundation/microseconds.h"

using kvThread::ScopedLock;

void WorkQueue::Post(std::unique_ptr<WorkItem> item)
{
    const ScopedLock lock(m_mutex);
    m_work.push_back(std::move(item));
}

void WorkQueue::ProcessQueue()
{
    using kvKalvoV9_9::now_microseconds;
    constexpr std::uint32_t sliceMicroseconds = 100'000;

    const std::uint32_t start = now_microseconds();
    while (auto item = TakeNext()) {
        m_runMark = true;
        item->Run();
        m_runMark = false;

        if (item->mode != Mode::CallerWaits) {
            const ScopedLock lock(m_mutex);
            m_processed.push_back(std::move(item));
        }
        if (now_microseconds() - start >= sliceMicroseconds)
            break;
    }
}

bool WorkQueue::HasWork() const
{
    const ScopedLock lock(m_mutex);
    return !m_work.empty() || !m_deferred.empty();
}

std::unique_ptr<WorkItem> WorkQueue::TakeNext()
{
    const ScopedLock lock(m_mutex);
    while (!m_work.empty()) {
        auto item = std::move(m_work.front());
        m_work.pop_front();
        if (item->action != Action::ShowRack)
            return item;
        m_deferred.push_back(std::move(item));
    }
    return m_deferred.empty() ? nullptr : TakeNewestDeferred();
}

std::unique_ptr<WorkItem> WorkQueue::TakeNewestDeferred()
{
    auto newest = std::move(m_deferred.back());
    m_deferred.pop_back();
    for (auto& overtaken : m_deferred) {
        const ScopedLock lock(overtaken->mutex);
        overtaken->status = Status::Done;
        overtaken->result = RPX_OK;
        m_processed.push_back(std::move(overtaken));
    }
    m_deferred.clear();
    return newest;
}

void WorkThread::Post(std::unique_ptr<WorkItem> item)
{
    const std::scoped_lock lock(m_monitor);
    if (m_stopped)
        return;
    m_queue.Post(std::move(item));
    m_monitor.notify_all();
    // Also again, after an item's exception has ended it.
    if (!m_thread.is_running())
        m_thread.start([this] { Work(); });
}

void WorkThread::Stop()
{
    {
        const std::scoped_lock lock(m_monitor);
        m_stopped = true;
        m_monitor.notify_all();
    }
    m_thread.stop();
}

void WorkThread::Work()
{
    for (;;) {
        {
            const std::scoped_lock lock(m_monitor);
            m_monitor.wait([&] { return m_stopped || m_queue.HasWork(); });
            if (m_stopped)
                return;
        }
        m_queue.ProcessQueue();
    }
}
