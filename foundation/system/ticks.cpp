/*
 * Gives the time as a text, in seconds and in ticks; whole ticks and exact ticks come from
 * separate clock calls.
 */
#include "foundation/system/ticks.h"

#include "foundation/microseconds.h"
#include "platform/clock.h"

namespace kvKalvoV9_9::Utils {
namespace {

constexpr std::uint32_t kMillisecondsPerTick = 17;
constexpr double kTicksPerSecond = 60;

} // namespace

KTErr GetCurrentDateAndTimeString(KCFixedStringBase& text)
{
    text.clear();
    text << PCurrentDateAndTime() << '\n';
    if (!text.empty())
        text.resize(text.length() - 1);
    return eNoErr;
}

double GetTickCount()
{
    // Integer division drops a tick that has only begun: 1000 ms gives 58, while GetTickExact
    // counts 60 to the second.
    const std::uint32_t wholeTicks = platform::MillisecondsSinceBoot() / kMillisecondsPerTick;
    return wholeTicks;
}

double GetSecondsCount()
{
    return UMicroseconds().Seconds();
}

double GetTickExact()
{
    return GetSecondsCount() * kTicksPerSecond;
}

} // namespace kvKalvoV9_9::Utils
