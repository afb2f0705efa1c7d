#include "foundation/numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace kvKalvoV9_9 {
namespace {

class Scanner {
public:
    explicit Scanner(const char* text) : m_next(text ? text : "") {}

    bool AtEnd() const { return *m_next == '\0'; }
    bool AtDigit() const { return *m_next >= '0' && *m_next <= '9'; }
    int TakeDigit() { return *m_next++ - '0'; }

    bool TakeOneOf(std::string_view set)
    {
        const bool found = set.find(*m_next) != set.npos;
        m_next += found;
        return found;
    }

    void Skip(std::string_view set)
    {
        while (TakeOneOf(set)) {
        }
    }

    /// Takes a sign, if there is one, and answers whether it was a minus.
    bool TakeMinus() { return !TakeOneOf("+") && TakeOneOf("-"); }

private:
    const char* m_next;
};

struct Integer {
    unsigned long long magnitude = 0; // its low 64 bits
    bool negative = false;
    bool overflowed = false;
    KTErr syntax = eNoErr;

    unsigned long long Bits() const { return negative ? 0 - magnitude : magnitude; }
    KTErr Within(unsigned long long limit) const
    {
        return overflowed || magnitude > limit ? eNumberOutOfRange : eNoErr;
    }
};

Integer ScanInteger(const char* text)
{
    Scanner scanner(text);
    scanner.Skip("\t ");
    Integer number{.negative = scanner.TakeMinus()};
    if (!scanner.AtDigit())
        return {.syntax = eNotANumber};

    while (scanner.AtDigit()) {
        const int digit = scanner.TakeDigit();
        number.overflowed |= number.magnitude > (std::numeric_limits<unsigned long long>::max() - digit) / 10;
        number.magnitude = number.magnitude * 10 + digit;
    }
    number.syntax = scanner.AtEnd() ? eNoErr : eNotJustANumber;
    return number;
}

template <class T>
KTErr ToSigned(const char* text, T& value)
{
    const Integer number = ScanInteger(text);
    value = static_cast<T>(number.Bits());
    if (number.syntax != eNoErr)
        return number.syntax;
    return number.Within(static_cast<unsigned long long>(std::numeric_limits<T>::max()) + number.negative);
}

template <class T>
KTErr ToUnsigned(const char* text, T& value)
{
    const Integer number = ScanInteger(text);
    value = static_cast<T>(number.magnitude);
    if (number.syntax != eNoErr)
        return number.syntax;
    return number.negative ? eNegativeNumber : number.Within(std::numeric_limits<T>::max());
}

long long ScanExponent(Scanner& scanner)
{
    // Beyond what the digits of any text could make up for, and far from overflowing.
    constexpr long long limit = 1LL << 40;

    if (!scanner.TakeOneOf("Ee"))
        return 0;
    const bool negative = scanner.TakeMinus();
    long long exponent = 0;
    while (scanner.AtDigit())
        exponent = std::min(exponent * 10 + scanner.TakeDigit(), limit);
    return negative ? -exponent : exponent;
}

/// mantissa * 10^exponent, as 5^exponent * 2^exponent: the second factor is exact.
double ScaleByPowerOfTen(double mantissa, long long exponent)
{
    // Here every mantissa but 0 has become infinity or 0, while the power of five is still finite.
    constexpr long long limit = 400;

    const auto bounded = static_cast<int>(std::clamp(exponent, -limit, limit));
    double power = 1;
    double square = 5;
    for (int bits = std::abs(bounded); bits != 0; bits >>= 1, square *= square) {
        if (bits & 1)
            power *= square;
    }
    return std::ldexp(bounded < 0 ? mantissa / power : mantissa * power, bounded);
}

unsigned int Magnitude(int value)
{
    return value < 0 ? 0u - static_cast<unsigned int>(value) : value;
}

KCFixedString<63> Digits(unsigned int value, unsigned int radix)
{
    KCFixedString<63> digits;
    digits.append_uint(value, static_cast<int>(radix));
    return digits;
}

} // namespace

KTErr KUAtoi(const char* text, long long& value)
{
    return ToSigned(text, value);
}

KTErr KUAtoi(const char* text, int& value)
{
    return ToSigned(text, value);
}

KTErr KUAtoi(const char* text, short& value)
{
    return ToSigned(text, value);
}

KTErr KUAtoi(const char* text, signed char& value)
{
    return ToSigned(text, value);
}

KTErr KUAtou(const char* text, unsigned long long& value)
{
    return ToUnsigned(text, value);
}

KTErr KUAtou(const char* text, unsigned int& value)
{
    return ToUnsigned(text, value);
}

KTErr KUAtou(const char* text, unsigned short& value)
{
    return ToUnsigned(text, value);
}

KTErr KUAtou(const char* text, unsigned char& value)
{
    return ToUnsigned(text, value);
}

int KUAtol(const char* text)
{
    return static_cast<int>(ScanInteger(text).Bits());
}

double KUAtof(const char* text)
{
    constexpr double mantissaLimit = 1LL << 56;

    Scanner scanner(text);
    scanner.Skip(" ");
    const bool negative = scanner.TakeMinus();

    double mantissa = 0;
    long long exponent = 0;
    const auto takeDigit = [&] {
        const int digit = scanner.TakeDigit();
        const bool fits = mantissa < mantissaLimit;
        if (fits)
            mantissa = mantissa * 10 + digit;
        return fits;
    };

    while (scanner.AtDigit())
        exponent += !takeDigit();
    if (scanner.TakeOneOf(".")) {
        while (scanner.AtDigit())
            exponent -= takeDigit();
    }

    const double magnitude = ScaleByPowerOfTen(mantissa, exponent + ScanExponent(scanner));
    return negative ? -magnitude : magnitude;
}

std::string& KUUtoa(unsigned int value, std::string& text, unsigned int radix)
{
    return text += Digits(value, radix).c_str();
}

KCFixedStringBase& KUUtoa(unsigned int value, KCFixedStringBase& text, unsigned int radix)
{
    return text << Digits(value, radix);
}

std::string& KULtoa(int value, std::string& text, unsigned int radix)
{
    return KUUtoa(Magnitude(value), value < 0 ? text += '-' : text, radix);
}

KCFixedStringBase& KULtoa(int value, KCFixedStringBase& text, unsigned int radix)
{
    return KUUtoa(Magnitude(value), value < 0 ? text << '-' : text, radix);
}

} // namespace kvKalvoV9_9
