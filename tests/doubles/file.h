// The double works on real files, but knows nothing of sharing modes.
#pragma once

#include <cstdint>

namespace doubles {

/// While set, every write fails.
inline bool diskIsFull = false;

/// While set, what was written does not reach the disk.
inline bool flushFails = false;

/// A write of more bytes succeeds with only this many.
inline std::uint32_t longestWrite = UINT32_MAX;

} // namespace doubles
