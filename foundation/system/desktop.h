// Screens, the beep and the on-screen keyboard.
#pragma once

#include "foundation/errors.h"
#include "foundation/geometry.h"

#include <vector>

namespace kvKalvoV9_9::Utils {

/// The primary screen.
KV_API void GetScreenRectInPixels(KURect<short>& rect);
/// Appends one rectangle for each monitor.
KV_API void GetAllScreensRectsInPixels(std::vector<KURect<short>>& rects);

KV_API void DefaultSystemBeep();

/// Starts the on-screen keyboard, and does not wait for it.
KV_API KTErr RunKeyboardViewer();

} // namespace kvKalvoV9_9::Utils
