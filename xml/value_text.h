// The text forms that the converters and the serializer share. They are the same under every locale,
// and what is written reads back. Internal.
#pragma once

#include "foundation/four_cc.h"

#include <string>
#include <string_view>

namespace kvKalvoV9_9::XML {

inline constexpr int kFloatDecimals = 5;
inline constexpr int kDoubleDecimals = 10;

/// At most 31 characters. Decimals give way first; an integer part that is too long takes an exponent.
std::string FixedPointText(double value, int decimals);

/// KUAtof's result, but exact for a text that is just a number, "inf" or "nan".
double DoubleFromText(const std::string& text);

/// Stream extraction, which also knows "inf" and "nan". For short, int, their unsigned kin, float and double.
template <class T>
void Extract(const std::string& text, T& value);

/// A four-character code's text. A tree's texts are UTF-8, so a byte from 0x80 on stands as the
/// character of its number, U+0080 to U+00FF. The text ends with the last byte that is not zero, since
/// the reader fills in the rest; a zero byte before that is kept, and no writer carries the tree then.
enum class Apostrophes {
    Always,
    /// Unless the text would not read back without: an empty one, which the serializer's reader skips,
    /// one that begins with an apostrophe, which the reader skips, and one that begins or ends with
    /// white space, which the tree builder trims.
    WhereNeeded,
};
std::string FourCCText(KCFourCC code, Apostrophes apostrophes);

/// The first four characters after one leading apostrophe, and one trailing where there is a leading
/// one; a short text gives zero bytes at the end. A character from U+0080 to U+00FF counts as its byte,
/// and any other byte as itself.
KCFourCC FourCCFromText(std::string_view text);

} // namespace kvKalvoV9_9::XML
