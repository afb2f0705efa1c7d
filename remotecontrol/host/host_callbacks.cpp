#include "remotecontrol/host/host_callbacks.h"

#include "remotecontrol/debug_trace.h"

void HostCallbacks::ReportCompletion(const char* reporter, int result)
{
    if (const auto completion = (*this)[&RPX_CALLBACK_TABLE::completionProc]) {
        DebugTrace("%s: %d", reporter, result);
        completion(result);
    }
}

void HostCallbacks::ReportConnectionStatus(const RPX_CONNECTION_STATUS& status)
{
    Records lent;
    std::unique_lock lock(m_recordLock);
    if (m_idleRecords.empty())
        m_idleRecords.emplace_back();
    lent.splice(lent.begin(), m_idleRecords, m_idleRecords.begin());
    lent.front() = status;
    lock.unlock();

    (*this)[&RPX_CALLBACK_TABLE::praxitoneConnectionStatusProc](&lent.front());

    lock.lock();
    m_idleRecords.splice(m_idleRecords.begin(), lent);
}
