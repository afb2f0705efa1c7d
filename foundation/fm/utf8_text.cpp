#include "foundation/fm/utf8_text.h"

#include "platform/code_page.h"

#include <boost/locale/utf.hpp>

#include <algorithm>
#include <iterator>

namespace kvKalvoV9_9::FM {
namespace {

bool IsAscii(std::string_view text)
{
    return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

/// From one form of Unicode to another; nothing for a text that is not of the first.
template <class To, class From>
std::optional<std::basic_string<To>> Recoded(std::basic_string_view<From> text)
{
    namespace utf = boost::locale::utf;
    std::basic_string<To> recoded;
    recoded.reserve(text.size());
    for (auto at = text.begin(); at != text.end();) {
        const utf::code_point c = utf::utf_traits<From>::decode(at, text.end());
        if (c == utf::illegal || c == utf::incomplete)
            return std::nullopt;
        utf::utf_traits<To>::encode(c, std::back_inserter(recoded));
    }
    return recoded;
}

bool IsUtf8(std::string_view text)
{
    return Recoded<char16_t>(text).has_value();
}

} // namespace

std::optional<std::string> PathTextToUtf8(std::string_view text)
{
    if (IsAscii(text))
        return std::string(text);
    if (platform::FileNamesAreUtf8())
        return IsUtf8(text) ? std::optional<std::string>(text) : std::nullopt;
    std::u16string wide;
    if (platform::FileNameToUtf16(text, wide) != platform::kSuccess)
        return std::nullopt;
    return Recoded<char>(std::u16string_view(wide));
}

std::optional<std::string> Utf8ToPathText(std::string_view text)
{
    if (IsAscii(text))
        return std::string(text);
    const auto wide = Recoded<char16_t>(text);
    if (!wide)
        return std::nullopt;
    if (platform::FileNamesAreUtf8())
        return std::string(text);
    std::string name;
    if (platform::Utf16ToFileName(*wide, name) != platform::kSuccess)
        return std::nullopt;
    return name;
}

} // namespace kvKalvoV9_9::FM
