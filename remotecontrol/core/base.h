#pragma once

#include "remotecontrol/link/notifier_server.h"
#include "remotecontrol/requests/live_requests.h"
#include "remotecontrol/requests/work_queue.h"

/// What any end of the remote calls needs: a server, its open requests and a work queue, which a
/// thread of its own works off.
class KCRPCBase {
public:
    virtual ~KCRPCBase() = default;

    /// Answers the notification port.
    virtual int StartNotifierServer() = 0;
    /// The item runs soon, on the queue's thread.
    virtual void Post(std::unique_ptr<WorkItem> item) { m_workThread.Post(std::move(item)); }
    virtual void UpdateStatus(RequestHandle, int /*status*/, int /*code*/) {}
    virtual void ProcessQueue() { m_workQueue.ProcessQueue(); }

    virtual int Run()
    {
        ProcessQueue();
        return RPX_OK;
    }

protected:
    explicit KCRPCBase(bool ipv6) : m_server(ipv6) {}

    /// For a derived class whose members the items use, before they go. Nothing posted later runs.
    void StopWork() { m_workThread.Stop(); }

    LiveRequests m_requests;
    NotifierServer m_server;

private:
    WorkQueue m_workQueue;
    WorkThread m_workThread{m_workQueue};
};
