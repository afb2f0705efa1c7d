#pragma once

#include <atomic>

namespace doubles {

/// Gets every line of debug output, on the thread that writes it. Without one the lines are dropped.
inline std::atomic<void (*)(const char*)> debugOutputSink{nullptr};

} // namespace doubles
