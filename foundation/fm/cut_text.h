// Texts of the file names' code page taken a character at a time: cut to a capacity of the library's
// own, and their letters' case changed. Internal.
#pragma once

#include "foundation/fixed_string.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kvKalvoV9_9::FM {

// A cut ends where a character ends, so that no character's first byte is left without the rest: such
// a byte would join whatever follows the text into a character that is not in it. Only for a cut that
// the library makes; a host's text that ends so is the host's, and stays as it is.
//
// The system's ANSI and OEM code pages are both of double bytes or neither, with the same first bytes,
// so what is here serves texts that the system gives in either.

/// At most `capacity` bytes of the text.
std::string_view CutBetweenCharacters(std::string_view text, std::size_t capacity);

/// The text up to a NUL, cut between characters where it does not fit.
void AssignBetweenCharacters(KCFixedStringBase& fixed, std::string_view text);

/// In order. Bytes that form no character count as one each.
std::vector<std::string_view> CharactersOf(std::string_view text);

// Only characters of one byte change, by std::toupper or std::tolower: the second byte of a character of
// two can be a letter's, and the character would become another.

std::string UpperCased(std::string_view text);
std::string LowerCased(std::string_view text);

} // namespace kvKalvoV9_9::FM
