#pragma once

#include <atomic>

namespace doubles {

/// While set, no registry value can be written.
inline std::atomic<bool> registryReadOnly{false};

} // namespace doubles
