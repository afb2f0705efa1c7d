#pragma once

#include <atomic>

namespace doubles {

/// While set, no shared memory can be opened.
inline std::atomic<bool> sharedMemoryDenied{false};

} // namespace doubles
