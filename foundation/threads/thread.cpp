/*
 * Starts, joins and compares threads and puts them to sleep, translating between the library's
 * values and the platform's. A failed start is reported as invalid_thread, which the joining and
 * closing functions here recognise and do not pass on.
 */
#include "foundation/threads/thread.h"

#include "platform/thread.h"

namespace kvThread {
namespace {

platform::Priority windows_priority(int priority)
{
    using enum platform::Priority;

    switch (priority) {
    case priority_below_normal: return BelowNormal;
    case priority_above_normal: return AboveNormal;
    case priority_time_critical: return TimeCritical;
    default: return Normal;
    }
}

} // namespace

ThreadHandle StartThread(ThreadFunction function, void* argument, int priority)
{
    const ThreadHandle thread = platform::BeginThread(function, argument);
    // The platform reports failure as null, but callers test for invalid_thread.
    if (!thread)
        return invalid_thread;
    // The priority is set once the thread exists, so function must not rely on it from its first
    // statement.
    if (priority != priority_normal)
        platform::SetPriority(thread, windows_priority(priority));
    return thread;
}

bool WaitForThreadExit(ThreadHandle thread, unsigned int* exit_code)
{
    // To Windows the invalid handle means the current process, and that wait would never end.
    unsigned int code = 0;
    if (thread == invalid_thread || !platform::JoinThread(thread, code))
        return false;
    // After a failed wait the caller's exit code keeps its old value.
    if (exit_code)
        *exit_code = code;
    return true;
}

void CloseThreadHandle(ThreadHandle thread)
{
    if (thread != invalid_thread)
        platform::CloseThread(thread);
}

KCThreadRef GetCurrentThreadRef()
{
    return KCThreadRef(platform::CurrentThreadId());
}

bool operator==(const KCThreadRef& left, const KCThreadRef& right)
{
    // Converting first compares the plain ids; left == right would call this operator again
    // without end.
    return unsigned{left} == unsigned{right};
}

bool operator!=(const KCThreadRef& left, const KCThreadRef& right)
{
    return !(left == right);
}

bool operator<(const KCThreadRef& left, const KCThreadRef& right)
{
    // The order is that of the ids and says nothing about which thread is older.
    return unsigned{left} < unsigned{right};
}

bool operator>(const KCThreadRef& left, const KCThreadRef& right)
{
    return right < left;
}

void sleep(int microseconds)
{
    // 1500 sleeps 1 ms and 1501 sleeps 2 ms. Without the test, -2000 would round to -1 and become
    // 4294967295 ms as an unsigned number.
    if (microseconds > 0)
        sleep_milliseconds(nearest_milliseconds(microseconds));
}

void sleep_milliseconds(unsigned int milliseconds)
{
    platform::SleepMilliseconds(milliseconds);
}

} // namespace kvThread

void kvKalvoV9_9::Utils::Sleep(unsigned int milliseconds)
{
    kvThread::sleep_milliseconds(milliseconds);
}
