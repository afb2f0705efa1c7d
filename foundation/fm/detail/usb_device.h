#pragma once

#include "foundation/fixed_string.h"

#include <string>

namespace kvKalvoV9_9::FM {

/// Finds the disk beneath a drive's root: its serial, and whether it is attached by USB.
/// False when there is no such disk, or it has no serial.
bool DetectUSBDevice(const std::string& root, KCFixedStringBase& identifier, bool& usb);

} // namespace kvKalvoV9_9::FM
