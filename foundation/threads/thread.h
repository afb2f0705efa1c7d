// Starting, joining and identifying threads, and sleeping.
#pragma once

#include "foundation/export.h"

#include <cstdint>

namespace kvThread {

/// A Windows thread handle.
using ThreadHandle = void*;
inline const ThreadHandle invalid_thread = reinterpret_cast<ThreadHandle>(std::intptr_t{-1});

using ThreadFunction = unsigned int (*)(void* argument);

enum ThreadPriority : int {
    priority_below_normal = 1,
    priority_normal = 2,
    priority_above_normal = 3,
    priority_time_critical = 4,
};

/// Runs function(argument) on a new thread; invalid_thread when it could not be started.
/// A priority that is no ThreadPriority counts as normal.
KV_API ThreadHandle StartThread(ThreadFunction function, void* argument, int priority);

/// Waits without limit for the thread to end. False when the wait failed.
KV_API bool WaitForThreadExit(ThreadHandle thread, unsigned int* exit_code = nullptr);

KV_API void CloseThreadHandle(ThreadHandle thread);

/// A thread's identity; 0 is nobody's.
class KV_API KCThreadRef {
public:
    KCThreadRef() = default;
    KV_INLINE_API explicit KCThreadRef(unsigned int id) : m_id(id) {}

    KV_INLINE_API operator unsigned int() const { return m_id; }
    KV_INLINE_API bool is_invalid() const { return m_id == 0; }

private:
    unsigned int m_id = 0;
};

KV_API KCThreadRef GetCurrentThreadRef();

KV_API bool operator==(const KCThreadRef& left, const KCThreadRef& right);
KV_API bool operator!=(const KCThreadRef& left, const KCThreadRef& right);
KV_API bool operator<(const KCThreadRef& left, const KCThreadRef& right);
KV_API bool operator>(const KCThreadRef& left, const KCThreadRef& right);

/// How every time limit in microseconds is rounded: an exact half goes down.
constexpr int nearest_milliseconds(int microseconds)
{
    return static_cast<int>((std::int64_t{microseconds} + 499) / 1000);
}

/// Nothing for 0 or less; up to 500 only yields the processor.
KV_API void sleep(int microseconds);
KV_API void sleep_milliseconds(unsigned int milliseconds);

} // namespace kvThread

namespace kvKalvoV9_9::Utils {

KV_API void Sleep(unsigned int milliseconds);

} // namespace kvKalvoV9_9::Utils
