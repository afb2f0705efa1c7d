#pragma once

#include "foundation/threads/mutex.h"
#include "remotecontrol/requests/action.h"

#include <atomic>
#include <deque>
#include <list>
#include <memory>

struct WorkItem : KCRemoteAction {
    using KCRemoteAction::KCRemoteAction;

    virtual void Run() = 0;

    /// Guards the status and the result.
    kvThread::ThreadMutex mutex;
};

/// Actions that are run in slices of time. Of those that show a rack, only the newest is worth running.
class WorkQueue {
public:
    void Post(std::unique_ptr<WorkItem> item);

    /// Runs items until none is left or 100 ms have passed. One that a caller waits for is then
    /// destroyed; the others are kept, so that their outcomes can be read.
    void ProcessQueue();

    bool IsRunningAnItem() const { return m_runMark; }

private:
    std::unique_ptr<WorkItem> TakeNext();
    std::unique_ptr<WorkItem> TakeNewestDeferred();

    kvThread::ThreadMutex m_mutex;
    std::deque<std::unique_ptr<WorkItem>> m_work;
    std::deque<std::unique_ptr<WorkItem>> m_deferred;
    std::list<std::unique_ptr<WorkItem>> m_processed;
    std::atomic<bool> m_runMark = false;
};
