#pragma once

#include <windows.h>

#include <chrono>
#include <cstdint>

namespace platform {

/// By way of no time_t: this target's has 32 bits, and ends in 2038.
inline std::chrono::sys_time<std::chrono::microseconds> FromFileTime(FILETIME time)
{
    using namespace std::chrono;
    constexpr sys_days epoch = 1601y / January / 1;
    constexpr std::uint64_t ticksPerMicrosecond = 10;

    const std::uint64_t ticks = std::uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime;
    return epoch + microseconds(ticks / ticksPerMicrosecond);
}

} // namespace platform
