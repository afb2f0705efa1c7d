// The system's clocks.
#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>

namespace platform {

std::int64_t PerformanceCounter();

/// Ticks of the performance counter in a second.
std::int64_t PerformanceFrequency();

/// Wraps after 49.7 days.
std::uint32_t MillisecondsSinceBoot();

// These two go on after 2038, unlike this target's time_t and the library clocks that stand on it.

std::chrono::sys_time<std::chrono::microseconds> UniversalTime();
std::tm LocalTime();

} // namespace platform
