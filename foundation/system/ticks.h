// The time as a text, in seconds, and in ticks, which are sixtieths of a second.
#pragma once

#include "foundation/errors.h"
#include "foundation/fixed_string.h"

namespace kvKalvoV9_9::Utils {

/// Assigns what PCurrentDateAndTime streams. A text too small for that and a line end is left one short
/// of full.
KV_API KTErr GetCurrentDateAndTimeString(KCFixedStringBase& text);

/// Whole ticks of 17 ms since the system started. It wraps after 49.7 days.
KV_API double GetTickCount();

// By the clock of UMicroseconds.

KV_API double GetSecondsCount();
KV_API double GetTickExact();

} // namespace kvKalvoV9_9::Utils
