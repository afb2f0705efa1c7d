// Copying and shortening display names.
#pragma once

#include "foundation/export.h"

#include <string>

namespace kvKalvoV9_9 {

/// Copies at most `count` characters and a NUL, so the destination holds count + 1 bytes.
/// Does nothing for a null pointer or a count above 255.
KV_API void KUSafeStrcpy(char* destination, const char* source, unsigned int count);

/// Shortens a name to `width`, giving up only as much as it must: first well-known words, then
/// separators, then vowels from the end, and last its middle.
KV_API void FormatShortName(unsigned int width, std::string& name);

} // namespace kvKalvoV9_9
