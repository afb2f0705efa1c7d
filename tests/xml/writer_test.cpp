/*
 * Checks the text that element trees are written as, mostly by parsing it again. Covered are the
 * layout of each shape of element, the XML declaration, and characters that XML cannot carry. For
 * the latter the rule is all or nothing: the stream fails and stays empty, or a builder leaves its
 * target untouched and marks the root. The last test covers the separate entities for square
 * brackets.
 */
#include "tests/xml/documents.h"
#include "xml/escaping.h"

#include <functional>

namespace kvKalvoV9_9::XML {
namespace {

TEST(Writer, LaysOutEveryShapeOfElementAndReadsBack)
{
    // The document is input and expected output at once. A "]]>" in the text would end its CDATA
    // section, so it is split over two sections and joined again on reading. The line breaks and
    // indentation around the content are trimmed when parsed, so the layout does not add to the
    // text.
    const std::string document = R"(<root a="&amp;&lt;&gt;&quot;&apos;" b="">
    <empty/>
    <text>a &lt; b</text>
    <mixed>
own text
        <child k="1"/>
    </mixed>
    <raw>
        <![CDATA[
        <&> ]]]]><![CDATA[> end
        ]]>
    </raw>
    <both>
        <![CDATA[
        x
        ]]>
        <child/>
    </both>
</root>
)";
    const CXMLElement root = Parsed(document);
    EXPECT_EQ(root.m_children[3]->m_text, "<&> ]]> end");
    EXPECT_EQ(Written(root), document);
    EXPECT_EQ(Written(Parsed("<e><![CDATA[]]></e>")), "<e/>\n");
}

TEST(Writer, StartsAtAnyLevelAndCanRefuseInvalidElements)
{
    const CXMLElement root = Parsed("<r><a/><b><c/></b><d/></r>");
    // The root is const, but its children are held by pointer and can still be marked. With both
    // flags on, the marked element and its child are replaced by one line; with both off, it is
    // written like the others and the start level adds no indentation.
    root.m_children[1]->SetError(-6006);

    std::ostringstream indented, flat;
    WriteXMLToStream(indented, root, true, true, 1);
    WriteXMLToStream(flat, root, false, false, 1);
    EXPECT_EQ(indented.str(), "    <r>\n        <a/>\nXML not valid\n        <d/>\n    </r>\n");
    EXPECT_EQ(flat.str(), "<r>\n<a/>\n<b>\n<c/>\n</b>\n<d/>\n</r>\n");
}

TEST(Writer, KeepsTheDeclarationButNamesTheEncodingItWrites)
{
    struct Case {
        std::string declaration, parsed, written;
    };
    // Makes a version of 31 characters, 2 plus 29 zeros, which must come through whole.
    const std::string longVersion = "<?xml version=\"1." + std::string(29, '0') + "\" encoding=\"UTF-8\"?>";
    const Case cases[] = {
        {"", "", ""},
        {"<?xml version='1.0' standalone='yes'?>", "<?xml version=\"1.0\"?>\r\n",
         "<?xml version=\"1.0\"?>\r\n"},
        {"<?xml version='1.0' encoding='ISO-8859-1'?>", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"},
        {longVersion, longVersion + "\r\n", longVersion + "\r\n"},
    };
    for (const auto& [declaration, parsed, written] : cases) {
        CXMLElement root;
        CXMLTreeBuilder builder(root);
        ASSERT_EQ(Feed(builder, declaration + "<a>&#233;</a>"), eNoErr);

        // The leading ">" shows that the declaration is appended, and that nothing is added when
        // there is none. WriteToString, by contrast, replaces the "old" it is given.
        KCFixedString<127> formatted = ">";
        EXPECT_EQ(builder.FormatXMLDecl(formatted), !parsed.empty());
        EXPECT_EQ(formatted, ">" + parsed);
        std::string text = "old";
        builder.WriteToString(text);
        EXPECT_EQ(text, written + "<a>\xC3\xA9</a>\n");
        EXPECT_EQ(Parsed(text).m_text, root.m_text);
    }
}

/// Tab, line feed and carriage return are the only controls that XML can carry, in any form.
bool IsCarried(unsigned char byte)
{
    return byte >= 0x20 || byte == '\t' || byte == '\n' || byte == '\r';
}

TEST(Writer, WritesAValueOrTextExactlyWhenItCanBeReadBack)
{
    // The same value goes into plain text, a CDATA section and an attribute. The attribute is set
    // in its stored form, where a quote followed by a carriage return ends the value, so a lone
    // quote or carriage return inside does no harm.
    const std::function<void(CXMLElement&, const std::string&)> places[] = {
        [](CXMLElement& e, const std::string& value) { e.m_text = value; },
        [](CXMLElement& e, const std::string& value) { e.m_text = value, e.m_isCDATA = true; },
        [](CXMLElement& e, const std::string& value) { e.m_attribs = "a=\"" + value + "\"\r"; },
    };
    for (std::size_t place = 0; place < std::size(places); ++place) {
        for (unsigned char byte = 0; byte < 0x80; ++byte) {
            CXMLElement root("r", "");
            root.push_back(new CXMLElement("c", ""));
            // The byte stands between two letters because white space at the ends of a text would
            // be trimmed on reading.
            const std::string value = "x" + std::string(1, static_cast<char>(byte)) + "y";
            places[place](*root.m_children[0], value);

            std::ostringstream stream;
            stream << root;
            ASSERT_EQ(!stream.fail(), IsCarried(byte)) << place << " " << int{byte};
            if (IsCarried(byte)) {
                const CXMLElement readRoot = Parsed(stream.str());
                const CXMLElement& read = *readRoot.m_children.at(0);
                std::string readValue = read.m_text;
                if (place == 2)
                    read.GetAttrib("a", readValue);
                EXPECT_EQ(readValue, value) << place << " " << int{byte};
            } else {
                // The bad value sits in a child, so an empty stream shows that not even the root's
                // start tag was put out.
                EXPECT_EQ(stream.str(), "");
            }
        }
    }
}

TEST(Writer, ABuilderLeavesItsOutputAsItWasForATreeThatCannotBeWritten)
{
    CXMLElement root = Parsed("<r><a>text</a></r>");
    // The explicit length 1 makes the zero byte part of the text. The element lies two levels
    // down, so the whole tree has to be examined before output begins.
    root.m_children[0]->push_back(new CXMLElement("b", "\0", 1));
    CXMLTreeBuilder builder(root);

    std::string text = "old";
    builder.WriteToString(text);
    EXPECT_EQ(text, "old");
    Utils::KCStMemObj block;
    block.Assign("old", 3);
    builder.WriteToKCStMemObj(block);
    EXPECT_EQ(std::string(static_cast<const char*>(block.GetPtr()), block.GetPtrSize()), "old");
    EXPECT_EQ(root.GetError(), eXMLTreeNotValid);

    // With the bad element gone, the same builder writes again; the earlier failure is not final.
    root.m_children[0]->ClearSubElements();
    builder.WriteToString(text);
    EXPECT_EQ(text, "<r>\n    <a>text</a>\n</r>\n");
}

TEST(Writer, SquareBracketsHaveEntitiesOfTheirOwn)
{
    // Only the brackets are exchanged. The ampersand, other entities and an "&lsqb" without its
    // semicolon pass through unchanged.
    EXPECT_EQ(InsertCDATAEntities("a[1]&"), "a&lsqb;1&rsqb;&");
    EXPECT_EQ(RemoveCDATAEntities("&rsqb;&&lsqb;&amp;&lsqb"), "]&[&amp;&lsqb");
}

} // namespace
} // namespace kvKalvoV9_9::XML
