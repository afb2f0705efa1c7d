// Texts of the file names' code page cut to a capacity of the library's own. Internal.
#pragma once

#include "foundation/fixed_string.h"

#include <cstddef>
#include <string_view>

namespace kvKalvoV9_9::FM {

// A cut ends where a character ends, so that no character's first byte is left without the rest: such
// a byte would join whatever follows the text into a character that is not in it. Only for a cut that
// the library makes; a host's text that ends so is the host's, and stays as it is.
//
// The system's ANSI and OEM code pages are both of double bytes or neither, with the same first bytes,
// so the cut serves texts that the system gives in either.

/// At most `capacity` bytes of the text.
std::string_view CutBetweenCharacters(std::string_view text, std::size_t capacity);

/// The text up to a NUL, cut between characters where it does not fit.
void AssignBetweenCharacters(KCFixedStringBase& fixed, std::string_view text);

} // namespace kvKalvoV9_9::FM
