// The characters of the library's texts, which are UTF-8, as XML carries them. Internal.
#pragma once

#include "foundation/fixed_string.h"

#include <cstddef>
#include <string_view>

namespace kvKalvoV9_9::XML {

/// How many bytes the character at the start of `text` takes, or 0 when there is none that XML can
/// carry: an ill-formed or cut-short sequence, NUL or a control other than tab, line feed and carriage
/// return, a surrogate, U+FFFE or U+FFFF. The measure is the parser's, which follows XML 1.0.
std::size_t CarriedCharacterLength(std::string_view text);

/// The code point of a character whose length CarriedCharacterLength measured.
char32_t CodePoint(std::string_view character);

std::string_view WithoutCutCharacterBeyondAscii(std::string_view text);

/// The text without the first bytes of a character cut short at its very end, if it ends so. Only for
/// a text that the library's own capacity cut: elsewhere such an end is no cut but bytes that are not
/// UTF-8, as a console's code page gives them.
inline std::string_view WithoutCutCharacter(std::string_view text)
{
    return text.empty() || static_cast<unsigned char>(text.back()) < 0x80
               ? text
               : WithoutCutCharacterBeyondAscii(text);
}

/// A fixed string as the library writes it. One that is full may have been cut by its capacity within a
/// character, and so leaves that character's first bytes out; any other is written as it is.
inline std::string_view WithoutCapacityCut(const KCFixedStringBase& fixed)
{
    const std::string_view text = fixed.c_str();
    return text.size() == fixed.capacity() ? WithoutCutCharacter(text) : text;
}

/// At most `capacity` bytes of the text. Where the cut would split a well-formed character, it goes back
/// to that character's start; bytes that begin none are cut where they stand.
std::string_view CutBetweenCharacters(std::string_view text, std::size_t capacity);

/// The text up to a NUL, cut between characters where it does not fit.
inline void AssignBetweenCharacters(KCFixedStringBase& fixed, std::string_view text)
{
    text = CutBetweenCharacters(text.substr(0, text.find('\0')), fixed.capacity());
    fixed.assign(text.data(), static_cast<unsigned int>(text.size()));
}

} // namespace kvKalvoV9_9::XML
