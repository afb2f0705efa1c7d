#include "remotecontrol/requests/request.h"

void KCRemoteRequest::SetStatus(Status newStatus, int value)
{
    // A caller that falls further behind than this misses the oldest reports.
    constexpr std::size_t maxUnseenProgress = 128;

    status = newStatus;
    // A lost answer makes a failure of success only: the rack host's own failure tells more.
    result = newStatus == Status::Done && answerRefused && value == RPX_OK ? RPX_REMOTE_CALL_FAILED : value;
    if (mode != Mode::CallerWaits)
        return;

    signalled = true;
    if (IsProgress(status)) {
        if (progress.size() == maxUnseenProgress)
            progress.erase(progress.begin());
        progress.push_back(value);
    }
}
