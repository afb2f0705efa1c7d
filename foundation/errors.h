// The result codes of the foundation and XML libraries.
#pragma once

#include "foundation/export.h"

#include <cstdint>

namespace kvKalvoV9_9 {

/// 0 is success; errors are negative and grouped by area.
using KTErr = std::int32_t;

#define KV_ERROR(name, value) inline constexpr KTErr name = value;
#include "foundation/error_codes.inc"
#undef KV_ERROR

// In use, but unknown to KTErrName.
inline constexpr KTErr eNumberOutOfRange = -19;
inline constexpr KTErr eCommandNotRun = -22;
inline constexpr KTErr eExitCodeUnknown = -23;
inline constexpr KTErr eNotABundle = -2008;
inline constexpr KTErr eWrongModuleFormat = -2012;

/// The code's name, or "eUnknownErr". Never null.
KV_API const char* KTErrName(KTErr code);

/// The code for a Windows error number; eGenericErr for most.
KV_API KTErr ConvertErrorWIN(unsigned long winError);

/// The code for the system error number that a failure of the path or mapping library carries.
KV_API KTErr ConvertErrorInterprocess(int error);

} // namespace kvKalvoV9_9
