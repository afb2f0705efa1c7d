#include "tests/doubles/code_page.h"
#include "platform/code_page.h"

#include <boost/locale/encoding_utf.hpp>

#include <algorithm>
#include <array>
#include <type_traits>
#include <utility>

namespace platform {
namespace {

/// Windows-1252 from 0x80 to 0x9F. From 0xA0 on, and at the five bytes that have no character of their
/// own here, a byte is the character of its number.
constexpr std::array<char16_t, 32> kFrom0x80 = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

bool IsUtf8()
{
    return doubles::fileNameCodePage == doubles::CodePage::Utf8;
}

bool IsShiftJis()
{
    return doubles::fileNameCodePage == doubles::CodePage::ShiftJis;
}

template <class Char>
bool IsAscii(std::basic_string_view<Char> text)
{
    return std::ranges::all_of(text,
                               [](Char c) { return static_cast<std::make_unsigned_t<Char>>(c) < 0x80; });
}

template <class To, class From>
Error Recode(std::basic_string_view<From> text, std::basic_string<To>& out)
try {
    using boost::locale::conv::utf_to_utf;
    out = utf_to_utf<To>(text.data(), text.data() + text.size(), boost::locale::conv::stop);
    return kSuccess;
} catch (const boost::locale::conv::conversion_error&) {
    return kNoTranslation;
}

} // namespace

bool FileNamesAreUtf8()
{
    return IsUtf8();
}

std::bitset<256> FileNameLeadBytes()
{
    std::bitset<256> leads;
    if (IsShiftJis())
        for (const auto [first, last] : {std::pair{0x81, 0x9F}, std::pair{0xE0, 0xFC}})
            for (int byte = first; byte <= last; ++byte)
                leads.set(byte);
    return leads;
}

Error FileNameToUtf16(std::string_view name, std::u16string& text)
{
    if (IsUtf8())
        return Recode(name, text);
    if (IsShiftJis() && !IsAscii(name))
        return kNoTranslation;
    text.clear();
    for (const unsigned char byte : name)
        text += byte >= 0x80 && byte < 0xA0 ? kFrom0x80[byte - 0x80] : char16_t{byte};
    return kSuccess;
}

Error Utf16ToFileName(std::u16string_view text, std::string& name)
{
    if (IsUtf8())
        return Recode(text, name);
    if (IsShiftJis() && !IsAscii(text))
        return kNoTranslation;
    std::string converted;
    for (const char16_t c : text) {
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            converted += static_cast<char>(c);
        } else if (const auto* const found = std::ranges::find(kFrom0x80, c); found != kFrom0x80.end()) {
            converted += static_cast<char>(0x80 + (found - kFrom0x80.begin()));
        } else {
            return kNoTranslation;
        }
    }
    name = std::move(converted);
    return kSuccess;
}

} // namespace platform
