#include "platform/clock.h"

#include <chrono>

namespace platform {
namespace {

// The power-management timer of older machines: no whole number of ticks makes a microsecond.
using Ticks = std::chrono::duration<double, std::ratio<1, 3'579'545>>;

} // namespace

std::int64_t PerformanceCounter()
{
    return static_cast<std::int64_t>(Ticks(std::chrono::steady_clock::now().time_since_epoch()).count());
}

std::int64_t PerformanceFrequency()
{
    return Ticks::period::den;
}

std::chrono::sys_time<std::chrono::microseconds> UniversalTime()
{
    return floor<std::chrono::microseconds>(std::chrono::system_clock::now());
}

std::tm LocalTime()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

} // namespace platform
