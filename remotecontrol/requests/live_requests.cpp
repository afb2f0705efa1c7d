#include "remotecontrol/requests/live_requests.h"

#include <algorithm>
#include <utility>

RequestHandle LiveRequests::AddRequest(Request request, unsigned connection)
{
    const std::scoped_lock lock(m_monitor);
    request->connection = connection;
    for (;;) {
        // A command whose completion never came may still hold the handle from the last time round.
        const RequestHandle handle = m_handles.Next();
        if (m_requests.try_emplace(handle, request).second)
            return handle;
    }
}

bool LiveRequests::RemoveRequest(RequestHandle handle)
{
    const std::scoped_lock lock(m_monitor);
    return m_requests.erase(handle) > 0;
}

bool LiveRequests::Accept(RequestHandle handle)
{
    const std::scoped_lock lock(m_monitor);
    const Request request = Find(handle);
    if (!request) // completed already
        return true;
    if (request->connection < m_firstLive) {
        m_requests.erase(handle);
        return false;
    }
    request->accepted = true;
    return true;
}

std::vector<LiveRequests::Request> LiveRequests::Abandon(unsigned firstLive)
{
    const std::scoped_lock lock(m_monitor);
    m_firstLive = std::max(m_firstLive, firstLive);
    std::vector<Request> ended;
    std::erase_if(m_requests, [&](const auto& entry) {
        KCRemoteRequest& request = *entry.second;
        if (!request.accepted || request.connection >= m_firstLive)
            return false;
        request.SetStatus(Status::Done, RPX_LINK_DOWN);
        request.abandoned = true;
        ended.push_back(entry.second);
        return true;
    });
    return ended;
}

void LiveRequests::RefuseAnswer(RequestHandle handle) noexcept
{
    const std::scoped_lock lock(m_monitor);
    if (const Request request = Find(handle); request && request->mode == Mode::CallerWaits)
        request->answerRefused = true;
}

LiveRequests::Request LiveRequests::SetStatus(RequestHandle handle, Status status, int value)
{
    std::unique_lock lock(m_monitor);
    Request request = Find(handle);
    if (!request)
        return nullptr;

    request->SetStatus(status, value);
    if (status == Status::Done)
        m_requests.erase(handle);
    lock.unlock();

    if (request->mode != Mode::CallerWaits)
        return request;
    m_monitor.notify_all();
    return nullptr;
}

void LiveRequests::Wait(RequestHandle handle, KCRemoteRequest& request, std::chrono::milliseconds silence,
                        const std::function<void(int)>& onProgress)
{
    for (bool done = false; !done;) {
        std::unique_lock lock(m_monitor);
        if (!m_monitor.wait_for(silence, [&] { return request.signalled; })) {
            request.SetStatus(Status::Done, RPX_TIMEOUT);
            m_requests.erase(handle);
        }
        request.signalled = false;
        done = request.status == Status::Done;
        const std::vector<int> progress = std::exchange(request.progress, {});
        lock.unlock();

        for (const int value : progress)
            onProgress(value);
    }
}

LiveRequests::Request LiveRequests::Find(RequestHandle handle) const
{
    const auto found = m_requests.find(handle);
    return found == m_requests.end() ? nullptr : found->second;
}
