/*
 * Builds small trees, changes them, and compares the result as one line of text from Outline.
 * Parents and error codes do not show in that text, so they are looked at separately. Attributes
 * live in one string of records per element, and their tests compare that string as well as what
 * the lookups return. The last tests build an index of names over a tree and look at which
 * elements it finds and in which order.
 */
#include "tests/xml/documents.h"
#include "xml/map_names.h"

namespace kvKalvoV9_9::XML {
namespace {

using namespace testing;

TEST(Element, ConstructorsTurnTheirValueIntoText)
{
    const unsigned char counted[] = {2, 'a', 'b', 'c'};
    EXPECT_EQ(CXMLElement("n", 255, std::hex).m_text, "ff");
    // Hexadecimal digits follow the width of the type, so a short of -1 has four of them and not
    // eight.
    EXPECT_EQ(CXMLElement("n", short{-1}, std::hex).m_text, "ffff");
    EXPECT_EQ(CXMLElement("n", 1.5, std::fixed).m_text, "1.500000");
    EXPECT_EQ(CXMLElement("n", true).m_text, "true");
    // An array of unsigned char is a counted string: the first byte, 2, is the length, so the 'c'
    // is not part of it.
    EXPECT_EQ(CXMLElement("n", counted).m_text, "ab");
    EXPECT_EQ(CXMLElement("n", "a\0b", 3).m_text, std::string("a\0b", 3));
    EXPECT_EQ(CXMLElement(std::string(40, 'n').c_str(), "").m_name, std::string(31, 'n'));
    EXPECT_EQ(CXMLElement().GetError(), -6005);
}

TEST(Element, ACopyIsDeepAndHasNoParent)
{
    CXMLElement source = Parsed("<a k='v'><b><![CDATA[x]]></b><c><d/></c></a>");
    CXMLElement parent;
    source.m_parent = &parent;
    source.m_children[1]->SetError(-6006);

    CXMLElement copy(source);
    EXPECT_EQ(Outline(copy), Outline(source));
    EXPECT_EQ(copy.m_parent, nullptr);
    EXPECT_EQ(copy.m_children[1]->GetError(), -6006);

    // Clearing a child of the copy must not reach the source. Clear empties the name and the
    // children but leaves the error code as it was.
    copy.m_children[1]->Clear();
    EXPECT_EQ(Outline(*source.m_children[1]), "<c><d/></c>");
    EXPECT_TRUE(copy.m_children[1]->m_name.empty() && copy.m_children[1]->m_children.empty());
    EXPECT_EQ(copy.m_children[1]->GetError(), -6006);
}

TEST(Element, CanBeAssignedFromItsOwnTree)
{
    CXMLElement root = Parsed("<a><b><c k='v'>text<d/></c></b></a>");
    // The source lies inside the tree being replaced, so its content has to be taken over before
    // the old children go.
    root = *root.m_children[0]->m_children[0];
    EXPECT_EQ(Outline(root), "<c k=\"v\">text<d/></c>");
    *root.m_children[0] = root;
    // The other way round, the child becomes a copy of the root as it was before the assignment,
    // so the tree grows by one level and does not contain itself.
    EXPECT_EQ(Outline(root), "<c k=\"v\">text<c k=\"v\">text<d/></c></c>");
}

TEST(Element, PromotingReplacesChildrenByGrandchildren)
{
    CXMLElement root = Parsed("<r><a><x/><y><z/></y></a><b/><c><w/></c></r>");
    // Grandchildren move up by one level in their order. Here b has none and vanishes, while z
    // stays below y.
    root.PromoteSubElements();
    EXPECT_EQ(Outline(root), "<r><x/><y><z/></y><w/></r>");
}

TEST(Attribs, AreRecordsOfWhichTheFirstCounts)
{
    CXMLElement element;
    element.AddAttrib("ab", "x=\"y");
    element.AddAttrib("a", -1);
    element.AddAttrib("a", "2");
    element.SetAttrib("a", "longer");
    element.SetAttrib("ID", 7);
    // AddAttrib appends even when the name is there already; SetAttrib changes the first record of
    // that name or appends one. Quotes within a value are not escaped, so a record ends at a quote
    // followed by a carriage return.
    EXPECT_EQ(element.GetAttribString(), "ab=\"x=\"y\"\ra=\"longer\"\ra=\"2\"\rID=\"7\"\r");

    unsigned int begin = 0, end = 0;
    // The record of ab comes first, so a search that compared just the beginning of a name would
    // stop there.
    EXPECT_TRUE(element.FindAttribValuePosition("a", begin, end));
    EXPECT_EQ(element.m_attribs.substr(begin, end - begin), "longer");
    int id = 0;
    EXPECT_TRUE(element.GetID(id));
    EXPECT_EQ(id, 7);
    std::string text = "old";
    // The value of ab contains x="y, which must not pass for a record of its own. A missing text
    // empties the variable, whereas a missing number leaves it unchanged.
    EXPECT_FALSE(element.GetAttrib("x", text));
    EXPECT_EQ(text, "");
}

TEST(Attribs, ANumberIsStoredOnlyWhenItParses)
{
    const CXMLElement element = Parsed("<e junk='12abc' big='40000' cut='000000000000012xyz'/>");
    short value = 5;
    for (const char* name : {"junk", "big", "missing"})
        EXPECT_FALSE(element.GetAttrib(name, value)) << name;
    EXPECT_EQ(value, 5);
    // Just the first 15 characters are parsed. The digits of this value fill them, so the letters
    // behind go unseen, while those of "12abc" are seen and refused.
    EXPECT_TRUE(element.GetAttrib("cut", value));
    EXPECT_EQ(value, 12);
}

TEST(Attribs, SplitIntoPairsAsFarAsTheRecordsAreWhole)
{
    const std::string longValue(300, 'v');
    const std::string records = "a=\"\"\rb=\"" + longValue + "\"\r";

    CXMLElement::AttribStdStringVec whole;
    // The open record at the end gives the error, yet the two whole ones before it are kept. Text
    // without any record is no error and adds nothing.
    EXPECT_EQ(CXMLElement::StringToAttribStdStringVec(records + "c=\"open", whole), -6007);
    EXPECT_EQ(CXMLElement::StringToAttribStdStringVec("no record", whole), eNoErr);
    EXPECT_THAT(whole, ElementsAre(Pair("a", ""), Pair("b", longValue)));

    CXMLElement::AttribVec cut;
    std::string joined = "old";
    EXPECT_EQ(CXMLElement::StringToAttribVec(records, cut), eNoErr);
    // The fixed strings cut the value of 300 characters to 255 without an error, and the joined
    // text replaces what the string held.
    CXMLElement::AttribVecToString(cut, joined);
    EXPECT_EQ(joined, "a=\"\"\rb=\"" + longValue.substr(0, 255) + "\"\r");
}

// Joins the texts of the elements found, so that a string of digits shows their order.
std::string TextsOf(const CMapNames& index, const char* name)
{
    std::vector<CXMLElement*> elements;
    index.FindElements(name, elements);
    std::string texts;
    for (const CXMLElement* element : elements)
        texts += element->m_text;
    return texts;
}

TEST(MapNames, EntersChildrenBeforeWhatLiesBelowThem)
{
    const CXMLElement root = Parsed("<v><a><x><v>4</v></x><v>3</v></a><v>1<v>5</v></v><v>2</v></v>");
    EXPECT_EQ(TextsOf(CMapNames(&root, 0), "v"), "");
    // The root itself is not entered although it is also named v. Its children 1 and 2 come first,
    // then what lies below a (3, then 4), and after that the 5 below the first v. The depth limits
    // how many levels are entered.
    EXPECT_EQ(TextsOf(CMapNames(&root, 1), "v"), "12");
    EXPECT_EQ(TextsOf(CMapNames(&root, 2), "v"), "1235");
    EXPECT_EQ(TextsOf(CMapNames(&root), "v"), "12345");
}

TEST(MapNames, FindsByNameAndPosition)
{
    const std::string longName(40, 'n');
    CXMLElement root = Parsed("<r><b>1</b><a/><b>2</b></r>");
    CXMLElement other = Parsed("<o><" + longName + "/></o>");
    CMapNames index;
    index.MapElement(&other, 0);
    index.MapElement(&root, 1);
    index.MapElement(&other, 1);

    // Mapping other with depth 0 enters nothing and does not make it the root. The first call that
    // enters children does, and the later call for other adds names without replacing it.
    EXPECT_EQ(index.GetRoot(), &root);
    EXPECT_EQ(index.Count("b"), 2u);
    EXPECT_EQ(index.FindNthElement("b", 1), root.m_children[2]);
    EXPECT_EQ(index.FindNthElement("b", 2), nullptr);
    // Names are held with at most 31 characters, and the name looked for is cut in the same way,
    // so the long one is found.
    EXPECT_EQ(index.FindElement(longName.c_str()), other.m_children[0]);

    std::string text;
    EXPECT_EQ(index.GetElementText("b", text), eNoErr);
    // The root's own name is not in the index. The failed lookup leaves the text of the one before
    // it.
    EXPECT_EQ(index.GetElementText("r", text), -6004);
    EXPECT_EQ(text, "1");

    std::vector<KCFixedString<31>> names;
    index.GetNameList(names);
    EXPECT_THAT(names, ElementsAre("a", "b", "b", longName.substr(0, 31)));
}

} // namespace
} // namespace kvKalvoV9_9::XML
