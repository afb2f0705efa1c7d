#include "xml/names.h"

#include "xml/characters.h"

#include <expat.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string>

namespace kvKalvoV9_9::XML {
namespace {

enum class InName { Begins, Follows };

/// In every edition alike.
constexpr bool IsAsciiName(unsigned char byte, InName where)
{
    const bool letter = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
    const bool begins = letter || byte == '_' || byte == ':';
    const bool follows = (byte >= '0' && byte <= '9') || byte == '-' || byte == '.';
    return begins || (where == InName::Follows && follows);
}

/// Beyond ASCII the parser keeps its own tables, so it is asked: does it take a document that is
/// this one empty element, and give back the name whole?
bool ParserTakes(std::string_view name)
{
    struct Reading {
        std::string_view name;
        int elements = 0;
        bool whole = false;
    } reading{name};

    const std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(XML_ParserCreate("UTF-8"),
                                                                              XML_ParserFree);
    if (!parser)
        throw std::bad_alloc();
    XML_SetUserData(parser.get(), &reading);
    XML_SetStartElementHandler(parser.get(), [](void* data, const XML_Char* tag, const XML_Char** attribs) {
        auto& reading = *static_cast<Reading*>(data);
        reading.whole = ++reading.elements == 1 && tag == reading.name && !attribs[0];
    });
    const std::string document = "<" + std::string(name) + "/>";
    const auto status = XML_Parse(parser.get(), document.data(), static_cast<int>(document.size()), XML_TRUE);
    return status == XML_STATUS_OK && reading.whole && reading.elements == 1;
}

/// The character at the start of the text, or its first byte when that begins none.
std::string_view FirstCharacter(std::string_view text)
{
    return text.substr(0, std::max<std::size_t>(CarriedCharacterLength(text), 1));
}

bool IsNameCharacter(std::string_view character, InName where)
{
    const auto lead = static_cast<unsigned char>(character.front());
    if (lead < 0x80)
        return IsAsciiName(lead, where);
    if (CarriedCharacterLength(character) == 0)
        return false;
    return ParserTakes(where == InName::Begins ? std::string(character) : "_" + std::string(character));
}

} // namespace

std::string_view StoredName(std::string_view name)
{
    return CutBetweenCharacters(name, kLongestName);
}

CXMLElement::Name ElementName(const char* name)
{
    const std::string_view text = name ? name : "";
    const std::string_view stored = StoredName(text);
    return CXMLElement::Name(stored.data(), static_cast<unsigned int>(stored.size()));
}

bool IsName(std::string_view name)
{
    if (name.empty())
        return false;
    for (std::size_t at = 0; at < name.size(); ++at) {
        const auto byte = static_cast<unsigned char>(name[at]);
        if (byte >= 0x80)
            return ParserTakes(name);
        if (!IsAsciiName(byte, at == 0 ? InName::Begins : InName::Follows))
            return false;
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
    if (name.empty() || !IsNameCharacter(FirstCharacter(name), InName::Begins))
        name.insert(0, "_");
    return ElementName(name.c_str());
}

} // namespace kvKalvoV9_9::XML
