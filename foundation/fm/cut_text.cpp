#include "foundation/fm/cut_text.h"

#include "platform/code_page.h"

#include <boost/locale/utf.hpp>

namespace kvKalvoV9_9::FM {
namespace {

/// Bytes that form no character count as one each.
std::size_t Utf8CharacterLength(std::string_view text)
{
    namespace utf = boost::locale::utf;
    auto end = text.begin();
    const utf::code_point c = utf::utf_traits<char>::decode(end, text.end());
    return c == utf::illegal || c == utf::incomplete ? 1 : static_cast<std::size_t>(end - text.begin());
}

} // namespace

std::string_view CutBetweenCharacters(std::string_view text, std::size_t capacity)
{
    if (text.size() <= capacity)
        return text;
    const bool utf8 = platform::FileNamesAreUtf8();
    const std::bitset<256> leads = platform::FileNameLeadBytes();
    const auto lengthAt = [&](std::size_t at) -> std::size_t {
        if (utf8)
            return Utf8CharacterLength(text.substr(at));
        return leads[static_cast<unsigned char>(text[at])] ? 2 : 1;
    };
    // From the start, since a second byte can be one that also begins a character.
    std::size_t end = 0;
    for (std::size_t next = 0; next <= capacity; next += lengthAt(next))
        end = next;
    return text.substr(0, end);
}

void AssignBetweenCharacters(KCFixedStringBase& fixed, std::string_view text)
{
    text = CutBetweenCharacters(text.substr(0, text.find('\0')), fixed.capacity());
    fixed.assign(text.data(), static_cast<unsigned int>(text.size()));
}

} // namespace kvKalvoV9_9::FM
