#include "remotecontrol/requests/request.h"

void KCRemoteRequest::SetStatus(Status newStatus, int value)
{
    // A caller that falls further behind than this misses the oldest reports.
    constexpr std::size_t maxUnseenProgress = 128;

    status = newStatus;
    result = value;
    if (mode != Mode::CallerWaits)
        return;

    signalled = true;
    if (IsProgress(status)) {
        if (progress.size() == maxUnseenProgress)
            progress.erase(progress.begin());
        progress.push_back(value);
    }
}
