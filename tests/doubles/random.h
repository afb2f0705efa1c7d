#pragma once

#include <atomic>

namespace doubles {

/// While set, the random source fails.
inline std::atomic<bool> randomDenied{false};

} // namespace doubles
