// Numbers from text and to text, the same under every locale.
#pragma once

#include "foundation/errors.h"
#include "foundation/fixed_string.h"

#include <string>

namespace kvKalvoV9_9 {

// Tabs and spaces, one sign, decimal digits. A value is always stored, cut to the type's low bits.
//   eNotANumber        there is no digit
//   eNotJustANumber    something follows the digits
//   eNegativeNumber    KUAtou met a minus sign; the magnitude is stored
//   eNumberOutOfRange  the number does not fit the type

KV_API KTErr KUAtoi(const char* text, long long& value);
KV_API KTErr KUAtoi(const char* text, int& value);
KV_API KTErr KUAtoi(const char* text, short& value);
KV_API KTErr KUAtoi(const char* text, signed char& value);

KV_API KTErr KUAtou(const char* text, unsigned long long& value);
KV_API KTErr KUAtou(const char* text, unsigned int& value);
KV_API KTErr KUAtou(const char* text, unsigned short& value);
KV_API KTErr KUAtou(const char* text, unsigned char& value);

/// The integer that the text begins with, wrapped to 32 bits; 0 without one.
KV_API int KUAtol(const char* text);

/// The decimal number that the text begins with, exponent included; 0 without one.
KV_API double KUAtof(const char* text);

// These append. A radix outside 2 to 36 gives no digits.

KV_API std::string& KUUtoa(unsigned int value, std::string& text, unsigned int radix = 10);
KV_API KCFixedStringBase& KUUtoa(unsigned int value, KCFixedStringBase& text, unsigned int radix = 10);
KV_API std::string& KULtoa(int value, std::string& text, unsigned int radix = 10);
KV_API KCFixedStringBase& KULtoa(int value, KCFixedStringBase& text, unsigned int radix = 10);

} // namespace kvKalvoV9_9
