#include "platform/clock.h"

#include <windows.h>

namespace platform {

std::int64_t PerformanceCounter()
{
    LARGE_INTEGER ticks{};
    QueryPerformanceCounter(&ticks);
    return ticks.QuadPart;
}

std::int64_t PerformanceFrequency()
{
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart;
}

std::uint32_t MillisecondsSinceBoot()
{
    return GetTickCount();
}

std::tm LocalTime()
{
    // This target's time_t has 32 bits, and ends in 2038.
    const __time64_t now = _time64(nullptr);
    std::tm local{};
    _localtime64_s(&local, &now);
    return local;
}

} // namespace platform
