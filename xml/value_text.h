// The text forms that the converters and the serializer share. They are the same under every locale,
// and what is written reads back. Internal.
#pragma once

#include <string>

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

} // namespace kvKalvoV9_9::XML
