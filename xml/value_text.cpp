/*
 * Converts numbers and four-character codes to and from the text that stands in a tree. Number
 * reading tries a strict parse of the whole text first and falls back to a lenient one, so odd
 * input still gives what the lenient reader makes of it. Codes go through a pair of inverse steps,
 * one turning a byte into a UTF-8 character and the other turning it back.
 */
#include "xml/value_text.h"

#include "foundation/numbers.h"
#include "xml/characters.h"
#include "xml/white_space.h"

#include <charconv>
#include <limits>
#include <locale>
#include <sstream>

namespace kvKalvoV9_9::XML {
namespace {

/// False, with the value unchanged, unless the text is just a number that fits.
template <class T>
bool ParseWhole(std::string_view text, T& value)
{
    // Parsing into a local keeps the caller's value intact on failure. "12abc" stops at the "a",
    // short of the end, and counts as a failure.
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return false;
    value = number;
    return true;
}

// In UTF-8 each of U+0080 to U+00FF is two bytes: 0xC2 or 0xC3, which carries the top two bits, and a
// continuation byte, which carries the other six.
constexpr unsigned char kAsciiEnd = 0x80;
constexpr unsigned char kLeadMark = 0xC0;
constexpr unsigned char kContinuationMark = 0x80;
constexpr unsigned char kLowSix = 0x3F;

void AppendCharacterOf(unsigned char byte, std::string& text)
{
    if (byte < kAsciiEnd)
        return text.push_back(static_cast<char>(byte));
    // For example, 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
    text.push_back(static_cast<char>(kLeadMark | byte >> 6));
    text.push_back(static_cast<char>(kContinuationMark | (byte & kLowSix)));
}

/// Takes the character at the start of a text that is not empty.
unsigned char TakeByte(std::string_view& text)
{
    constexpr char32_t kLastByte = 0xFF;
    // Only a two-byte character can lie in U+0080 to U+00FF. U+0100 also takes two bytes but
    // exceeds the limit, so its bytes are taken one by one.
    if (const std::size_t length = CarriedCharacterLength(text); length == 2) {
        if (const char32_t codePoint = CodePoint(text.substr(0, length)); codePoint <= kLastByte) {
            text.remove_prefix(length);
            return static_cast<unsigned char>(codePoint);
        }
    }
    const auto byte = static_cast<unsigned char>(text[0]);
    text.remove_prefix(1);
    return byte;
}

bool ReadsBackBare(std::string_view characters)
{
    return !characters.empty() && characters.front() != '\'' && !IsWhiteSpace(characters.front()) &&
           !IsWhiteSpace(characters.back());
}

} // namespace

std::string FixedPointText(double value, int decimals)
{
    constexpr std::size_t maxLength = 31;

    // The largest double has 309 digits before the point; with a sign and the point, that leaves
    // room for 28 decimals.
    char buffer[std::numeric_limits<double>::max_exponent10 + maxLength];
    std::string_view text(
        buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed, decimals).ptr);
    // 1e30 has 31 digits and stays as it is, while 1e31 has 32 and becomes "1e+31". With no
    // decimals there is no point, and find's npos passes the test too.
    if (text.size() > maxLength && text.find('.') > maxLength)
        text = {buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr};
    return std::string(text.substr(0, maxLength));
}

double DoubleFromText(const std::string& text)
{
    double value = 0;
    return ParseWhole(text, value) ? value : KUAtof(text.c_str());
}

template <class T>
void Extract(const std::string& text, T& value)
{
    if (ParseWhole(text, value))
        return;
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    // Gets what the strict parse refused, such as leading blanks or trailing text. "70000" into a
    // short gives 32767, "abc" gives 0, and an empty text leaves the value alone.
    stream >> value;
}

// The template's body is visible only here, so a further type needs its own line or it will not
// link.
template void Extract(const std::string&, short&);
template void Extract(const std::string&, unsigned short&);
template void Extract(const std::string&, int&);
template void Extract(const std::string&, unsigned int&);
template void Extract(const std::string&, float&);
template void Extract(const std::string&, double&);

std::string FourCCText(KCFourCC code, Apostrophes apostrophes)
{
    const KCFixedString<4> bytes = code.GetText();
    std::string_view kept(bytes.c_str(), bytes.length());
    // For a code of zero bytes alone, npos + 1 wraps to 0 and nothing is kept.
    kept = kept.substr(0, kept.find_last_not_of('\0') + 1);

    std::string characters;
    for (const unsigned char byte : kept)
        AppendCharacterOf(byte, characters);
    if (apostrophes == Apostrophes::WhereNeeded && ReadsBackBare(characters))
        return characters;
    return '\'' + characters + '\'';
}

KCFourCC FourCCFromText(std::string_view text)
{
    if (text.starts_with('\'')) {
        text.remove_prefix(1);
        if (text.ends_with('\''))
            text.remove_suffix(1);
    }
    std::uint32_t value = 0;
    // The first character fills the highest byte: "ab" gives 0x61620000.
    for (int shift = 24; shift >= 0 && !text.empty(); shift -= 8)
        value |= std::uint32_t{TakeByte(text)} << shift;
    return value;
}

} // namespace kvKalvoV9_9::XML
