#pragma once

#include <cstdint>

namespace platform {

/// A Windows error number or a failed HRESULT.
using Error = std::uint32_t;

inline constexpr Error kSuccess = 0;

} // namespace platform
