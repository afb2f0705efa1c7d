#include "platform/clock.h"

#include "platform/windows/file_time.h"

namespace platform {
namespace {

using SystemClock = decltype(&GetSystemTimeAsFileTime);

/// Windows 7 has only the coarse one, which moves in steps of some milliseconds.
SystemClock FinestSystemClock()
{
    const FARPROC precise =
        GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetSystemTimePreciseAsFileTime");
    return precise ? reinterpret_cast<SystemClock>(reinterpret_cast<void*>(precise))
                   : GetSystemTimeAsFileTime;
}

} // namespace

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

std::chrono::sys_time<std::chrono::microseconds> UniversalTime()
{
    static const SystemClock read = FinestSystemClock();
    FILETIME now{};
    read(&now);
    return FromFileTime(now);
}

std::tm LocalTime()
{
    const __time64_t now = _time64(nullptr);
    std::tm local{};
    _localtime64_s(&local, &now);
    return local;
}

} // namespace platform
