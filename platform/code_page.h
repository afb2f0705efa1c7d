// The code page of the file functions' narrow names: the ANSI one, unless the host has turned them to
// the OEM one. The path library converts names by the same rule.
#pragma once

#include "platform/error.h"

#include <bitset>
#include <string>
#include <string_view>

namespace platform {

/// What a name gives whose bytes are no text of the code page, or a text with a character that it lacks.
inline constexpr Error kNoTranslation = 1113;

bool FileNamesAreUtf8();

/// The bytes that begin a character of two bytes, each taking the byte after it along. None where a
/// character is one byte, nor in UTF-8, whose bytes tell what they are themselves.
std::bitset<256> FileNameLeadBytes();

/// Fails for bytes that form no character of the code page.
Error FileNameToUtf16(std::string_view name, std::u16string& text);

/// Fails for a character that the code page lacks: none is replaced by one that looks like it.
Error Utf16ToFileName(std::u16string_view text, std::string& name);

} // namespace platform
