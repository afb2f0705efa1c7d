/*
 * Pins down how text becomes numbers and numbers become text. Integer cases run through
 * ExpectParsed, which checks the returned code and the stored value together, because a value is
 * stored even when the code reports an error. Doubles and digit output are checked directly.
 */
#include "foundation/numbers.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>

namespace kvKalvoV9_9 {
namespace {

template <class T>
void ExpectParsed(const char* text, KTErr result, T expected)
{
    // No case expects 99, so a parser that leaves its output untouched fails here.
    T value = 99;
    if constexpr (std::is_signed_v<T>)
        EXPECT_EQ(KUAtoi(text, value), result) << text;
    else
        EXPECT_EQ(KUAtou(text, value), result) << text;
    EXPECT_EQ(value, expected) << text;
}

TEST(Numbers, IntegersReportTheirSyntaxAndStillStoreAValue)
{
    ExpectParsed("  -42", eNoErr, -42);
    ExpectParsed("\t+7", eNoErr, 7);
    ExpectParsed("12 ", eNotJustANumber, 12);
    for (const char* text : {"", "abc", "-", "+-1", "\n5"})
        ExpectParsed(text, eNotANumber, 0);
    ExpectParsed("-5", eNegativeNumber, 5u);
    ExpectParsed("-5x", eNotJustANumber, 5u);
}

TEST(Numbers, AnIntegerBeyondItsTypeIsAnErrorAtEveryWidth)
{
    ExpectParsed<signed char>("-128", eNoErr, -128);
    // An overflowing value wraps to the width of T: -129 + 256 is 127, and 256 becomes 0.
    ExpectParsed<signed char>("-129", -19, 127);
    ExpectParsed<unsigned char>("256", -19, 0);
    ExpectParsed<short>("32768", -19, SHRT_MIN);
    ExpectParsed<unsigned short>("65535", eNoErr, 65535);
    ExpectParsed("2147483648", -19, INT_MIN);
    ExpectParsed("18446744073709551617", -19, 1);
    ExpectParsed("-9223372036854775808", eNoErr, LLONG_MIN);
    ExpectParsed("9223372036854775808", -19, LLONG_MIN);
    ExpectParsed("18446744073709551615", eNoErr, ULLONG_MAX);
    ExpectParsed("18446744073709551616", -19, 0ULL);
    // 2^32 wraps away from -4294967299, which leaves -3, and the trailing word is ignored.
    EXPECT_EQ(KUAtol(" -4294967299 racks"), -3);
}

TEST(Numbers, DoublesSurviveAnyExponent)
{
    // A tab, which the integer parsers skip, gives 0 here, and an exponent without digits is
    // dropped.
    const std::pair<const char*, double> cases[] = {
        {"1.5", 1.5},
        {" -2.5e-3", -0.0025},
        {".5", 0.5},
        {"1e", 1},
        {"\t1", 0},
        {"12345678901234567890", 1.2345678901234568e19},
        {"0e999", 0},
        {"1e308", 1e308},
        {"4.9e-324", 4.9e-324},
        {"1e99999999999999999999999", INFINITY},
        {"1e-4294967296", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(KUAtof(text), value) << text;
}

TEST(Numbers, AppendsDigitsInAnyRadix)
{
    std::string text;
    KUUtoa(255, text, 16);
    KULtoa(-10, text, 2);
    KUUtoa(5, text, 37);
    KULtoa(INT_MIN, text, 10);
    KULtoa(-1, text, 1);
    // Radix 37 adds nothing and radix 1 adds just the sign, so the pieces are FF, -1010,
    // -2147483648 and a lone minus.
    EXPECT_EQ(text, "FF-1010-2147483648-");

    KCFixedString<4> small;
    EXPECT_EQ(KULtoa(-123456, small, 10), "-123");
}

} // namespace
} // namespace kvKalvoV9_9
