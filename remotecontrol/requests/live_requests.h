#pragma once

#include "foundation/threads/monitor.h"
#include "remotecontrol/requests/handle_sequence.h"
#include "remotecontrol/requests/request.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

/// The requests that the rack host may still answer. A request that is done, has timed out or was
/// removed is out of reach, so a late or repeated answer changes nothing.
///
/// Requests are shared with their callers, because an answer can overtake the call that asks for it.
class LiveRequests {
public:
    using Request = std::shared_ptr<KCRemoteRequest>;

    /// Answers the request's handle: one that is not live, and that comes round again only after
    /// all the others of its sequence. `connection` is the number of the one that it goes out on.
    RequestHandle AddRequest(Request request, unsigned connection);
    /// False when it was not live.
    bool RemoveRequest(RequestHandle handle);

    /// After the call that the rack host has accepted: false, and the command is withdrawn, when its
    /// connection has been given up meanwhile, since its completion can no longer come.
    bool Accept(RequestHandle handle);
    /// Ends with RPX_LINK_DOWN each accepted command sent on a connection numbered below `firstLive`,
    /// and answers them for their completions to be reported. Their late completions find nothing.
    std::vector<Request> Abandon(unsigned firstLive);

    /// Stores the answer if the handle is live and of that kind.
    template <class Kind>
    void Give(RequestHandle handle, decltype(Kind::answer) answer)
    {
        const std::scoped_lock lock(m_monitor);
        if (auto* request = dynamic_cast<Kind*>(Find(handle).get()))
            request->answer = std::move(answer);
    }

    /// Marks the request, if the handle is live and its caller waits for an answer, as one whose
    /// answer could not be read: whatever the answer said, it cannot succeed.
    void RefuseAnswer(RequestHandle handle) noexcept;

    /// Stores the status, and wakes the request's caller if that waits. Otherwise reporting it is
    /// this caller's job, who gets the request for that.
    Request SetStatus(RequestHandle handle, Status status, int value);

    /// Waits until the request is done, or has been silent for so long and ends in RPX_TIMEOUT.
    /// Progress is passed on meanwhile, with no lock held.
    void Wait(RequestHandle handle, KCRemoteRequest& request, std::chrono::milliseconds silence,
              const std::function<void(int)>& onProgress);

private:
    Request Find(RequestHandle handle) const;

    kvThread::Monitor m_monitor;
    std::unordered_map<RequestHandle, Request> m_requests;
    HandleSequence m_handles;
    unsigned m_firstLive = 0; ///< of the connections
};
