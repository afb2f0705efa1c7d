#pragma once

#include <cstdint>

namespace doubles {

/// The heap has no room for a larger block. No 32-bit process finds more than this default.
inline std::uint32_t largestBlock = INT32_MAX;

} // namespace doubles
