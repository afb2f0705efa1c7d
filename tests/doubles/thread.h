#pragma once

#include <atomic>

namespace doubles {

/// While set, no thread starts.
inline std::atomic<bool> outOfThreads{false};

} // namespace doubles
