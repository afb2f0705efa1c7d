// Which characters beyond ASCII may stand in the names of elements and attributes. Internal.
#pragma once

namespace kvKalvoV9_9::XML {

/// Where a character stands in a name.
enum class InName { Begins, Follows };

/// Whether the parser takes the character, a code point beyond ASCII, there. It follows XML 1.0 as it
/// stood before the fifth edition, which listed the characters of Unicode 2.0 that are letters (and so
/// may begin a name) and those that are digits, combining marks or extenders (which may follow).
/// None lies beyond U+FFFF.
bool IsNameCharacterBeyondAscii(char32_t codePoint, InName where);

} // namespace kvKalvoV9_9::XML
