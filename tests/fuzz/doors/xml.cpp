// XML: a document is parsed, written and parsed again, and its tree is read as values and as an object.
#include "tests/fuzz/doors/door.h"
#include "tests/fuzz/doors/xml_values.h"
#include "xml/map_names.h"
#include "xml/tree_builder.h"

#include <algorithm>
#include <set>

namespace fuzz {
namespace {

using namespace kvKalvoV9_9;
using namespace XML;

/// Of a tree, so that a large one does not slow the search down.
constexpr std::size_t kElementsConverted = 6;

// Parses text in pieces of a given size and then writes the tree out again. The builder fills root
// by reference, so root must be declared before it.
struct Document {
    Document(std::string_view text, std::size_t pieceSize)
    {
        // Stops at the first error. Empty text never enters the loop, so done stays false and the
        // piece size of 0 does no harm.
        for (std::size_t at = 0; at < text.size() && error == eNoErr; at += pieceSize) {
            const std::string_view piece = text.substr(at, pieceSize);
            error = builder.BuildFromBuffer(piece.data(), static_cast<unsigned>(piece.size()), done);
        }
        // Runs after a failed parse too, so the writer also meets half-built trees.
        builder.WriteToString(written);
    }
    explicit Document(std::string_view text) : Document(text, text.size()) {}

    // Text that breaks off early may raise no error, so done is needed as well.
    bool IsWhole() const { return error == eNoErr && done; }

    CXMLElement root;
    CXMLTreeBuilder builder{root};
    KTErr error = eNoErr;
    bool done = false;
    std::string written;
};

/// Level by level.
std::vector<const CXMLElement*> ElementsOf(const CXMLElement& root)
{
    std::vector<const CXMLElement*> elements{&root};
    // The vector grows while it is walked, so this uses an index, which survives reallocation
    // where an iterator would not. The pointers lead into the tree and last only as long as it
    // does.
    for (std::size_t i = 0; i < elements.size(); ++i)
        elements.insert(elements.end(), elements[i]->m_children.begin(), elements[i]->m_children.end());
    return elements;
}

/// Two attributes whose names differ only beyond what is kept are written as twins, which XML forbids.
bool HasTwinAttribs(const CXMLElement* element)
{
    CXMLElement::AttribVec attribs;
    CXMLElement::StringToAttribVec(element->m_attribs, attribs);
    std::set<std::string> names;
    // Less what a cut character may have left.
    constexpr std::size_t kSurelyKept = CXMLElement::attrib_name_max_length - 3;
    // Names that share the kept prefix count as twins even if they would be written differently.
    // That errs on the harmless side, since Feed then merely skips the second parse.
    return !std::ranges::all_of(attribs, [&](const auto& attrib) {
        return names.insert(std::string(attrib.first.c_str()).substr(0, kSurelyKept)).second;
    });
}

// Malformed input is expected and fails nothing by itself. The promises about parsing apply to
// whole documents, while the conversions and the name index run on whatever tree was built.
void Feed(std::string_view input)
{
    Document document(input);
    const auto elements = ElementsOf(document.root);

    if (document.IsWhole()) {
        // Gives at most three pieces: 10 bytes are split into 4, 4 and 2. The added 1 keeps the
        // size above zero for very short inputs, so that the loop advances.
        const Document pieced(input, input.size() / 3 + 1);
        Require(pieced.IsWhole() && pieced.written == document.written, "pieces make the same tree");
    }
    // Twin attributes would make the written text ill-formed, and the second parse would rightly
    // refuse it.
    if (document.IsWhole() && std::ranges::none_of(elements, HasTwinAttribs)) {
        const Document reread(document.written);
        Require(reread.IsWhole(), "a written document is well formed");
        Require(ElementsOf(reread.root).size() == elements.size(), "a written document has every element");
    }

    for (std::size_t i = 0; i < std::min(elements.size(), kElementsConverted); ++i)
        ConvertEveryWay(*elements[i]);
    // Working on a copy leaves document.root, into which the pointers in elements lead, as it was.
    CXMLElement copy = document.root;
    Reserialized(copy);

    std::vector<CXMLElement::Name> names;
    CMapNames(&copy).GetNameList(names);
    // ElementsOf counts the root itself, hence the 1 less. Elements that share a name must each be
    // listed.
    Require(names.size() == elements.size() - 1, "the index of a copy has every element below the root");
}

Inputs Seeds()
{
    using namespace std::string_literals;
    // The UTF-16 seed needs its s suffix, since its first zero byte would otherwise end it right
    // after the "<". The split CDATA sections spell "<]]>", which a single section cannot hold.
    return {
        "<?xml version='1.0' encoding='UTF-8'?>\r\n"
        "<Connection><LCPxIP>fe80::1%12</LCPxIP><LCPXTCPPort>50000</LCPXTCPPort></Connection>",
        "<?xml version='1.0' encoding='unheard-of'?><caf\xe9 k='\xe9'>'ab\xe9'</caf\xe9>",
        "\xff\xfe<\0a\0>\0\xac\x20<\0/\0a\0>\0"s,
        "<!DOCTYPE a [<!ENTITY e 'x<b/>'><!ENTITY f 'y'><!NOTATION n SYSTEM 'n'><!ATTLIST a d CDATA 'v'>]>"
        "<a k='&f;&quot;&#13;'><!-- c --><?p i?>&e;&amp;&#x20AC;</a>",
        "<a_name_that_is_cut_in_its_last\xc3\xa9 a_name_that_is_cut_in_its_last\xc3\xa9=''/>",
        "<a>text<b><![CDATA[<]]]]><![CDATA[>]]></b>more</a>",
        "<a ID='7' h='-1' label='Drums' level='High'><Level>Low</Level><Muted/><v>-12.5e3</v>"
        "<Group kind='racks'><Only><v>MDEyMzQ1Njc4OWFiY2RlZg==</v></Only></Group>"
        "<Part><v>18446744073709551615</v></Part><Part><v>false</v></Part></a>",
        "<a x='1.5' y='2' left='1' top='2' right='3' height='2147483647' red='300' alpha='0'>"
        "1, -2;0x1f\t4294967295\n1e308 nan</a>",
        "<a><h>1</h><Width>3</Width><Height>4.5</Height><left>-32768</left><width>9</width><Red>1</Red></a>",
        "<a><p>C:\\Shows\\..\\a.txt</p><p>\\\\server\\share\\x</p><p>/a/./b/</p><p>'abcd'</p></a>",
        "<:C/>o\354", // text after the root, which ends inside a character
    };
}

} // namespace

// The extern declaration in door.h gives this constant external linkage. Without it a const at
// namespace scope would be local to this file, and kDoors could not refer to it.
const Door kXml{"xml", Seeds, Feed};

} // namespace fuzz
