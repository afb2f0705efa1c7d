#pragma once

#include "foundation/threads/mutex.h"
#include "foundation/threads/worker.h"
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
    /// Whether an item waits to be run.
    bool HasWork() const;

private:
    std::unique_ptr<WorkItem> TakeNext();
    std::unique_ptr<WorkItem> TakeNewestDeferred();

    mutable kvThread::ThreadMutex m_mutex;
    std::deque<std::unique_ptr<WorkItem>> m_work;
    std::deque<std::unique_ptr<WorkItem>> m_deferred;
    std::list<std::unique_ptr<WorkItem>> m_processed;
    std::atomic<bool> m_runMark = false;
};

/// Works off a queue on a thread of its own, which the first item starts and Stop() ends. The items
/// run one after another, in the queue's order, with no lock held.
class WorkThread {
public:
    explicit WorkThread(WorkQueue& queue) : m_queue(queue) {}
    ~WorkThread() { Stop(); }

    /// The item runs soon; after Stop() it is dropped.
    void Post(std::unique_ptr<WorkItem> item);
    /// Returns once the thread has ended. An item that is running ends first; the others do not run.
    void Stop();

private:
    void Work();

    WorkQueue& m_queue;
    kvThread::Monitor m_monitor; // taken before the queue's lock
    bool m_stopped = false;
    kvThread::Worker m_thread;
};
