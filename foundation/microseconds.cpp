#include "foundation/microseconds.h"

#include "platform/clock.h"

namespace kvKalvoV9_9 {
namespace {

std::int64_t CounterMicroseconds()
{
    constexpr std::int64_t perSecond = 1'000'000;

    const std::int64_t frequency = platform::PerformanceFrequency();
    if (frequency <= 0)
        return 0;
    // Whole seconds apart from the rest, so that neither product overflows.
    const std::int64_t ticks = platform::PerformanceCounter();
    return ticks / frequency * perSecond + ticks % frequency * perSecond / frequency;
}

} // namespace

UMicroseconds& UMicroseconds::ReadTime()
{
    m_count = CounterMicroseconds();
    return *this;
}

UMicroseconds& UMicroseconds::operator+=(long long microseconds)
{
    m_count += microseconds;
    return *this;
}

std::int64_t MicrosecondsSince2010()
{
    using namespace std::chrono;
    constexpr sys_days epoch = 2010y / January / 1;
    return (platform::UniversalTime() - epoch).count();
}

std::uint32_t now_microseconds()
{
    return static_cast<std::uint32_t>(CounterMicroseconds());
}

std::uint32_t now_microseconds_utc(unsigned int& out)
{
    return out = static_cast<std::uint32_t>(MicrosecondsSince2010());
}

} // namespace kvKalvoV9_9
