// The version of Windows, and the version resources of files.
#pragma once

#include "platform/error.h"

#include <cstdint>
#include <string_view>

namespace platform {

/// 0 when it cannot be read.
std::uint32_t WindowsMajorVersion();

/// 0 for a file that has none.
std::uint32_t VersionInfoSize(const char* file);
Error ReadVersionInfo(const char* file, void* info, std::uint32_t size);

/// The text lies within `info`, and has no terminator.
Error FindVersionText(const void* info, const char* key, std::string_view& text);

} // namespace platform
