/*
 * Decides what counts as a name and how names are shortened. IsName and NameAfter both step
 * through a text with FirstCharacter and judge each piece with IsNameCharacter; the first refuses
 * the text at a bad piece, the second puts an underscore there. ElementName does the final cut
 * through StoredName.
 */
#include "xml/names.h"

#include "xml/characters.h"
#include "xml/name_characters.h"

#include <algorithm>
#include <string>

namespace kvKalvoV9_9::XML {
namespace {

/// In every edition alike.
constexpr bool IsAsciiName(unsigned char byte, InName where)
{
    const bool letter = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
    const bool begins = letter || byte == '_' || byte == ':';
    const bool follows = (byte >= '0' && byte <= '9') || byte == '-' || byte == '.';
    return begins || (where == InName::Follows && follows);
}

/// The character at the start of the text, or its first byte when that begins none.
std::string_view FirstCharacter(std::string_view text)
{
    // At least one byte is taken from a text that is not empty, so loops that remove the result
    // always come to an end.
    return text.substr(0, std::max<std::size_t>(CarriedCharacterLength(text), 1));
}

/// `character` is what FirstCharacter gives: one character, or a byte that begins none.
bool IsNameCharacter(std::string_view character, InName where)
{
    const auto lead = static_cast<unsigned char>(character.front());
    if (lead < 0x80)
        return IsAsciiName(lead, where);
    // A single byte from 0x80 up is no whole character, so it is refused before CodePoint sees it.
    return character.size() > 1 && IsNameCharacterBeyondAscii(CodePoint(character), where);
}

} // namespace

std::string_view StoredName(std::string_view name)
{
    return CutBetweenCharacters(name, kLongestName);
}

CXMLElement::Name ElementName(const char* name)
{
    // Null counts as the empty name.
    const std::string_view text = name ? name : "";
    const std::string_view stored = StoredName(text);
    return CXMLElement::Name(stored.data(), static_cast<unsigned int>(stored.size()));
}

bool IsName(std::string_view name)
{
    if (name.empty())
        return false;
    for (std::string_view rest = name; !rest.empty();) {
        const std::string_view character = FirstCharacter(rest);
        if (!IsNameCharacter(character, rest.size() == name.size() ? InName::Begins : InName::Follows))
            return false;
        rest.remove_prefix(character.size());
    }
    return true;
}

CXMLElement::Name NameAfter(std::string_view base)
{
    std::string name;
    for (std::string_view rest = base; !rest.empty();) {
        const std::string_view character = FirstCharacter(rest);
        name += IsNameCharacter(character, InName::Follows) ? character : "_";
        rest.remove_prefix(character.size());
    }
    // The loop lets through what may only follow, so 1st becomes _1st here, while $a is already _a
    // and gets no second underscore. This comes before the cut, so the added byte counts towards
    // the 31.
    if (name.empty() || !IsNameCharacter(FirstCharacter(name), InName::Begins))
        name.insert(name.begin(), '_');
    return ElementName(name.c_str());
}

} // namespace kvKalvoV9_9::XML
