/*
 * Divides texts of the file names' code page into whole characters, to cut them to a size or
 * change their case. One length rule serves all of it: it asks the platform once, when
 * constructed, how names are encoded, then measures the character at the front of a text. Cutting
 * and splitting both walk from the first byte by that rule, and case changing goes over the split
 * characters. The views returned point into the caller's text, which has to outlive them.
 */
#include "foundation/fm/cut_text.h"

#include "platform/code_page.h"

#include <boost/locale/utf.hpp>

#include <algorithm>
#include <bitset>
#include <cctype>

namespace kvKalvoV9_9::FM {
namespace {

/// Bytes that form no character count as one each.
std::size_t Utf8CharacterLength(std::string_view text)
{
    namespace utf = boost::locale::utf;
    auto end = text.begin();
    const utf::code_point c = utf::utf_traits<char>::decode(end, text.end());
    // The decoder moves `end` past the character, so E2 82 AC gives 3. A broken-off E2 82 is
    // incomplete and gives 1, which keeps the callers' loops moving.
    return c == utf::illegal || c == utf::incomplete ? 1 : static_cast<std::size_t>(end - text.begin());
}

/// How the file names' code page divides a text into characters.
class CharacterLength {
public:
    CharacterLength() : m_utf8(platform::FileNamesAreUtf8()), m_leads(platform::FileNameLeadBytes()) {}

    /// Of the character that begins a text that is not empty.
    std::size_t operator()(std::string_view text) const
    {
        if (m_utf8)
            return Utf8CharacterLength(text);
        // A lead byte at the very end has no partner and counts as one, or the walk would step
        // past the text. The cast keeps bytes from 0x80 up from becoming negative indexes.
        return m_leads[static_cast<unsigned char>(text.front())] ? std::min<std::size_t>(2, text.size()) : 1;
    }

private:
    const bool m_utf8;
    const std::bitset<256> m_leads;
};

template <class Change>
std::string WithCaseChanged(std::string_view text, Change change)
{
    std::string changed;
    changed.reserve(text.size());
    for (const std::string_view character : CharactersOf(text))
        if (character.size() == 1)
            changed += static_cast<char>(change(static_cast<unsigned char>(character.front())));
        else
            changed += character;
    return changed;
}

} // namespace

std::string_view CutBetweenCharacters(std::string_view text, std::size_t capacity)
{
    if (text.size() <= capacity)
        return text;
    const CharacterLength lengthOf;
    // From the start, since a second byte can be one that also begins a character.
    std::size_t end = 0;
    // The capacity is below the size here, so substr(next) is not empty. For 61 C3 A9 62 in UTF-8
    // and a capacity of 2, next goes 0, 1, 3 and `end` stays at 1. A first character longer than
    // the capacity leaves an empty text.
    for (std::size_t next = 0; next <= capacity; next += lengthOf(text.substr(next)))
        end = next;
    return text.substr(0, end);
}

void AssignBetweenCharacters(KCFixedStringBase& fixed, std::string_view text)
{
    text = CutBetweenCharacters(text.substr(0, text.find('\0')), fixed.capacity());
    // The length goes along because a cut view has no NUL at its end.
    fixed.assign(text.data(), static_cast<unsigned int>(text.size()));
}

std::vector<std::string_view> CharactersOf(std::string_view text)
{
    const CharacterLength lengthOf;
    std::vector<std::string_view> characters;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = lengthOf(text.substr(at));
        characters.push_back(text.substr(at, length));
        at += length;
    }
    return characters;
}

std::string UpperCased(std::string_view text)
{
    return WithCaseChanged(text, [](unsigned char c) { return std::toupper(c); });
}

std::string LowerCased(std::string_view text)
{
    return WithCaseChanged(text, [](unsigned char c) { return std::tolower(c); });
}

} // namespace kvKalvoV9_9::FM
