/*
 * Checks a string that keeps its characters within a fixed capacity and cuts what does not fit
 * instead of failing. Values of many types go in through `<<`, which can be chained. Several
 * members differ from those of std::string in what a position, a negative count or an empty
 * argument means, and the tests pin down these differences.
 */
#include "foundation/fixed_string.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstring>
#include <regex>
#include <sstream>
#include <thread>

namespace kvKalvoV9_9 {
namespace {

using Text = KCFixedString<63>;
constexpr unsigned int npos = Text::npos;
// Has a type, so it selects the overloads for a character pointer.
constexpr const char* null = nullptr;

template <class T>
std::string Streamed(const T& value)
{
    Text text;
    return (text << value).c_str();
}

TEST(FixedString, EveryWriteStopsAtTheCapacity)
{
    KCFixedString<4> text("ABCDEFG");
    text << "x" << 'y' << 12 << 1.5 << true;
    EXPECT_EQ(text, "ABCD");
    // An index beyond the capacity leads to the end and not past the buffer.
    EXPECT_EQ(&text[99], text.end());

    text = "ab";
    text.append_uint(12345, 10);
    // With two places left a number keeps its last digits, 45, whereas text keeps its first
    // characters.
    EXPECT_EQ(text, "ab45");

    char buffer[] = "......";
    // A size of 0 leaves the buffer untouched, without even a NUL. A size of 4 below gives three
    // characters and the NUL.
    text.copy_to_buffer(0, buffer);
    EXPECT_STREQ(buffer, "......");
    text.copy_to_buffer(4, buffer);
    EXPECT_STREQ(buffer, "ab4");
}

TEST(FixedString, ASourceEndsAtItsNulAndMayBeNullOrTheStringItself)
{
    EXPECT_EQ(Text("ab\0cd", 5).length(), 2u);
    EXPECT_EQ(Text(null), "");

    Text text("hello");
    // The string is its own source and grows while it is read, so the copy must stop at the old
    // length.
    text << text;
    EXPECT_EQ(text, "hellohello");
    text = text.c_str();
    text.assign(text.begin() + 1, text.begin() + 4);
    EXPECT_EQ(text, "ell");
}

TEST(FixedString, CopiesOwnTheirCharacters)
{
    Text first("one");
    Text second(first);
    KCFixedString<4> third;
    third = first;
    first[0] = 'x';
    EXPECT_EQ(second, "one");
    EXPECT_EQ(third, "one");
}

TEST(FixedString, StreamsValues)
{
    EXPECT_EQ(Streamed(INT_MIN), "-2147483648");
    EXPECT_EQ(Streamed(LLONG_MIN), "-9223372036854775808");
    EXPECT_EQ(Streamed(ULLONG_MAX), "18446744073709551615");
    EXPECT_EQ(Streamed(false), "false");
    EXPECT_EQ(Streamed(1.5f), "1.50000");
    EXPECT_EQ(Streamed(1.5), "1.5000000000");
    // A float gets 5 decimals and a double 10, but this large one is written with all its 31
    // digits and no decimals.
    EXPECT_EQ(Streamed(1e30), "1000000000000000019884624838656");
    EXPECT_EQ(Streamed(PDoubleWithPrecision(0.1, -1)), "0.10000000000000000555");
    // The address is padded to two digits for each byte of a pointer: with 8 bytes, ten zeros
    // stand before these six digits.
    EXPECT_EQ(Streamed(reinterpret_cast<const void*>(0x12FF7C)),
              "(*" + std::string(2 * sizeof(void*) - 6, '0') + "12FF7C)");
    EXPECT_TRUE(std::regex_match(Streamed(PCurrentDateAndTime()),
                                 std::regex(R"(\w{3} \w{3} \d\d \d\d:\d\d:\d\d 2\d{3})")));

    std::stringstream stream;
    stream << Text("there");
    Text back;
    EXPECT_EQ(back << stream << std::string(" and back"), "there and back");
}

TEST(FixedString, ComparesUnsignedButSortsSigned)
{
    EXPECT_EQ(Text("abc").compare("abz"), -1);
    // compare() takes 0xE9 as 233, above 'z'; the operator below takes it as -23, under 'a'.
    EXPECT_EQ(Text("\xE9").compare("z"), 1);
    EXPECT_LT(Text("\xE9"), Text("a"));
    // The shorter text comes first, although the next character, -23, is less than a NUL would be.
    EXPECT_LT(Text("a"), Text("a\xE9"));
    EXPECT_EQ(Text("Rack").case_insensitive_compare("rACK"), 0);
    EXPECT_LT(Text("a").case_insensitive_compare("B"), 0);
    // An empty string is greater than null, even though one made from null is empty.
    EXPECT_EQ(Text().compare(null), 1);
    EXPECT_TRUE(Text() != null);
}

TEST(FixedString, SearchesFromThePositionToTheEnd)
{
    const Text text("one, Two, one");
    EXPECT_EQ(text.find("one", 1), 10u);
    EXPECT_EQ(text.find("", 0), npos);
    EXPECT_EQ(text.find_case_insensitive("tWO", 2), 5u);
    EXPECT_EQ(text.find_case_insensitive("one", 99), npos);
    EXPECT_EQ(text.rfind("one"), 10u);
    EXPECT_EQ(text.rfind(','), 8u);
    EXPECT_EQ(text.find_first_of(" ,", 5), 8u);
    EXPECT_EQ(text.find_first_not_of("one", 10), npos);
    // The position is where the range starts, also for a search for the last match: from 2 to the
    // end the last comma is at 8, and from 9 there is none.
    EXPECT_EQ(text.find_last_of(",", 2), 8u);
    EXPECT_EQ(text.find_last_of(",", 9), npos);
    EXPECT_EQ(text.find_last_not_of("one", 0), 9u);
    EXPECT_TRUE(text.begins_with("") && text.ends_with(""));
    EXPECT_FALSE(Text("ab").ends_with("abc"));
}

TEST(FixedString, SubstringsAreClamped)
{
    const Text text("hello");
    EXPECT_EQ(text.substr(1, 3), "ell");
    // A negative count leaves that many characters off the end: `llo` without its last is `ll`.
    // INT_MIN leaves nothing and must not overflow.
    EXPECT_EQ(text.substr(2, -1), "ll");
    EXPECT_EQ(text.substr(10, 3), "");
    EXPECT_EQ(text.substr(1, INT_MIN), "");
}

TEST(FixedString, EditsInPlace)
{
    Text text("a-b_c-d!");
    EXPECT_EQ(text.replace('-', '_'), 2u);
    text.erase_all_of("_");
    text.erase_all_not_of("abcd");
    text.reverse();
    text.to_upper();
    // Position 4 is the end of `DCBA`, so nothing is erased, nor by a count of 0.
    text.erase(4, 1);
    text.erase(0, 0);
    EXPECT_EQ(text, "DCBA");
    text.erase(1, 1);
    text.erase(2, npos);
    EXPECT_EQ(text, "DB");
}

TEST(FixedString, WritesThroughPeekCountOnlyAfterAResize)
{
    Text text("ab");
    std::strcpy(text.peek(), "wxyz");
    EXPECT_STREQ(text.c_str(), "wx");
    // Written again because c_str() has ended the text after the two characters that counted.
    std::strcpy(text.peek(), "wxyz");
    EXPECT_EQ(text.resize(3), 3u);
    EXPECT_EQ(text, "wxy");
}

TEST(FixedString, TwoThreadsMayReadOneConstant)
{
    const Text shared("constant");
    const auto read = [&] { EXPECT_EQ(Text(shared), shared.c_str()); };
    // Declared after `shared`, so both threads are joined before it is destroyed. Copying it and
    // asking for c_str() must not write to it, or the two would race.
    const std::jthread first(read), second(read);
}

} // namespace
} // namespace kvKalvoV9_9
