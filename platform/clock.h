// The system's clocks.
#pragma once

#include <cstdint>
#include <ctime>

namespace platform {

std::int64_t PerformanceCounter();

/// Ticks of the performance counter in a second.
std::int64_t PerformanceFrequency();

/// Wraps after 49.7 days.
std::uint32_t MillisecondsSinceBoot();

std::tm LocalTime();

} // namespace platform
