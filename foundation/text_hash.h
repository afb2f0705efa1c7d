#pragma once

#include "foundation/fixed_string.h"

namespace kvKalvoV9_9::Utils {

/// 32-bit FNV-1a.
KV_API void GetHashFromString(const KCFixedString<127>& text, int& hash);

} // namespace kvKalvoV9_9::Utils
