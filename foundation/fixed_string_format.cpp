// Streaming values into fixed strings.
#include "foundation/fixed_string.h"

#include "platform/clock.h"

#include <cstdio>
#include <ostream>
#include <sstream>

namespace kvKalvoV9_9 {

// Appends the digits with the least significant first, then reverses them in place. A radix
// outside 2 to 36 appends nothing, since the digits run from 0 to 9 and A to Z. For 26 in radix 16
// the remainders 10 and 1 give "A1", which becomes "1A".
void KCFixedStringBase::append_uint(unsigned long long value, int radix)
{
    if (radix < 2 || radix > 36)
        return;

    // Marks where the number begins, so that the reversal leaves the text before it alone.
    char* const digits = m_end;
    // Runs at least once, so that zero gives "0" and not nothing.
    do {
        const auto digit = static_cast<char>(value % radix);
        *this << static_cast<char>(digit < 10 ? '0' + digit : 'A' + digit - 10);
        value /= radix;
    } while (value != 0);
    reverse(digits, m_end);
}

// The last byte comes first, so an integer stored with its low byte first reads in the usual
// order: the bytes 34 12 give "1234".
void KCFixedStringBase::append_hex_binary(const unsigned char* bytes, unsigned int n)
{
    static constexpr char hexdigits[] = "0123456789ABCDEF";

    while (n-- > 0)
        *this << hexdigits[bytes[n] >> 4] << hexdigits[bytes[n] & 15];
}

void KCFixedStringBase::append_double_with_precision(double value, int precision)
{
    char text[32];
    // A precision of -1 asks for up to 20 significant digits, with an exponent where %g chooses
    // one; the longest such text, with sign, point and e-308, has 27 characters and fits.
    // Otherwise the precision counts the digits after the point.
    const int length = precision == -1 ? std::snprintf(text, sizeof text, "%.20g", value)
                                       : std::snprintf(text, sizeof text, "%.*f", precision, value);
    if (length > 0)
        append(text);
}

KCFixedStringBase& KCFixedStringBase::operator<<(const KCFixedStringBase& other)
{
    return *this << other.c_str();
}

KCFixedStringBase& KCFixedStringBase::operator<<(const char* text)
{
    append(text);
    return *this;
}

KCFixedStringBase& KCFixedStringBase::operator<<(char c)
{
    append(c, 1);
    return *this;
}

KCFixedStringBase& KCFixedStringBase::operator<<(bool value)
{
    return *this << (value ? "true" : "false");
}

KCFixedStringBase& KCFixedStringBase::operator<<(short value)
{
    return *this << static_cast<long long>(value);
}

KCFixedStringBase& KCFixedStringBase::operator<<(int value)
{
    return *this << static_cast<long long>(value);
}

KCFixedStringBase& KCFixedStringBase::operator<<(long value)
{
    return *this << static_cast<long long>(value);
}

KCFixedStringBase& KCFixedStringBase::operator<<(long long value)
{
    // Negated as unsigned, because the lowest long long has no positive counterpart and -value
    // would overflow. For -5, bits is 2^64 - 5 and 0 - bits is 5.
    const auto bits = static_cast<unsigned long long>(value);
    return value < 0 ? *this << '-' << (0 - bits) : *this << bits;
}

KCFixedStringBase& KCFixedStringBase::operator<<(unsigned int value)
{
    return *this << static_cast<unsigned long long>(value);
}

KCFixedStringBase& KCFixedStringBase::operator<<(unsigned long value)
{
    return *this << static_cast<unsigned long long>(value);
}

KCFixedStringBase& KCFixedStringBase::operator<<(unsigned long long value)
{
    append_uint(value, 10);
    return *this;
}

KCFixedStringBase& KCFixedStringBase::operator<<(float value)
{
    return *this << PDoubleWithPrecision(value, 5);
}

KCFixedStringBase& KCFixedStringBase::operator<<(double value)
{
    return *this << PDoubleWithPrecision(value, 10);
}

KCFixedStringBase& PDoubleWithPrecision::operator()(KCFixedStringBase& text) const
{
    text.append_double_with_precision(m_value, m_precision);
    return text;
}

KCFixedStringBase& PCurrentDateAndTime::operator()(KCFixedStringBase& text) const
{
    // Not strftime: the names are English under every locale.
    constexpr const char* days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr const char* months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

    // tm_wday and tm_mon count from 0, as the tables do, so they index them directly; tm_year
    // counts from 1900, so 100 prints as 2000.
    const std::tm now = platform::LocalTime();
    char stamp[80];
    std::snprintf(stamp, sizeof stamp, "%s %s %02d %02d:%02d:%02d %04d", days[now.tm_wday],
                  months[now.tm_mon], now.tm_mday, now.tm_hour, now.tm_min, now.tm_sec, now.tm_year + 1900);
    return text << stamp;
}

KCFixedStringBase& operator<<(KCFixedStringBase& text, const PDoubleWithPrecision& value)
{
    return value(text);
}

KCFixedStringBase& operator<<(KCFixedStringBase& text, const PCurrentDateAndTime& now)
{
    return now(text);
}

KCFixedStringBase& operator<<(KCFixedStringBase& text, const std::string& other)
{
    // Goes by c_str(), so whatever follows an embedded NUL is left out.
    return text << other.c_str();
}

KCFixedStringBase& operator<<(KCFixedStringBase& text, std::stringstream& stream)
{
    return text << stream.str();
}

KCFixedStringBase& operator<<(KCFixedStringBase& text, const void* pointer)
{
    text << "(*";
    // These are the bytes of the parameter itself, which hold the address, not the bytes it points
    // to. Leading zeros stay, so the width is the same for every address.
    text.append_hex_binary(reinterpret_cast<const unsigned char*>(&pointer), sizeof pointer);
    return text << ')';
}

std::ostream& operator<<(std::ostream& stream, const KCFixedStringBase& text)
{
    return stream << text.c_str();
}

} // namespace kvKalvoV9_9
