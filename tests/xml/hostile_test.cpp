// Documents that are out to exhaust the stack, the memory or the time.
#include "tests/xml/documents.h"
#include "xml/map_names.h"

namespace kvKalvoV9_9::XML {
namespace {

// At eight bytes a level, this already overflows the stack that Windows gives a thread.
constexpr unsigned int kDepth = 200'000;

std::string Nested(unsigned int depth)
{
    return Repeated("<a>", depth) + "x" + Repeated("</a>", depth);
}

TEST(Hostile, ByDefaultOnly512LevelsBelowTheRootAreBuilt)
{
    const CXMLElement root = Parsed(Nested(1'000'000));
    EXPECT_EQ(Outline(root), Repeated("<a>", 512) + "<a/>" + Repeated("</a>", 512));
}

TEST(Hostile, NothingRecursesThroughADeepTree)
{
    const std::string document = Nested(kDepth);
    CXMLElement root;
    CXMLTreeBuilder builder(root);
    builder.SetParseLevel(kDepth);
    ASSERT_EQ(Feed(builder, document), eNoErr);

    CXMLElement copy;
    copy = root;
    const CXMLElement* innermost = &copy;
    unsigned int depth = 0;
    for (; !innermost->m_children.empty(); ++depth)
        innermost = innermost->m_children[0];
    EXPECT_EQ(depth, kDepth - 1);
    EXPECT_EQ(innermost->m_text, "x");
    EXPECT_EQ(CMapNames(&copy).Count("a"), kDepth - 1);
    // No reader at its default level would build it whole.
    std::ostringstream text;
    WriteXMLToStream(text, copy, false, false, 0);
    EXPECT_TRUE(text.fail());
}

/// Each entity is `fanOut` references to the one before it, and an attribute holds the last.
std::string EntityChain(unsigned int length, unsigned int fanOut)
{
    std::string document = "<!DOCTYPE a [<!ENTITY e0 'x'>";
    for (unsigned int i = 0; i < length; ++i) {
        const std::string reference = "&e" + std::to_string(i) + ";";
        document += "<!ENTITY e" + std::to_string(i + 1) + " '" + Repeated(reference, fanOut) + "'>";
    }
    return document + "]><a k='&e" + std::to_string(length) + ";'/>";
}

TEST(Hostile, EntitiesNeitherRecurseNorMultiplyWithoutBound)
{
    EXPECT_EQ(Outline(Parsed(EntityChain(kDepth / 2, 1))), "<a k=\"x\"/>");

    CXMLElement root;
    CXMLTreeBuilder builder(root);
    EXPECT_EQ(Feed(builder, EntityChain(12, 10)), -6001);
}

TEST(Hostile, AnAttributeValueCannotBreakOutOfItsRecord)
{
    const CXMLElement root = Parsed("<a k='&quot;&#13;/>&lt;b c=&quot;&#13;' d='&#13;'/>");
    EXPECT_EQ(Outline(root), "<a k=\"&quot; /&gt;&lt;b c=&quot; \" d=\"&#13;\"/>");
}

TEST(Hostile, ANameCutWithinACharacterIsWrittenWithoutIt)
{
    const std::string ideograph = "\xE4\xB8\xAD";
    for (const std::string prefix : {"a", "ab", "abc"}) {
        const auto document = [](const std::string& name) {
            return "<" + name + " " + name + "=\"\">x</" + name + ">";
        };
        EXPECT_EQ(Outline(Parsed(document(prefix + Repeated(ideograph, 11)))),
                  document(prefix + Repeated(ideograph, (31 - prefix.size()) / 3)));
    }
}

TEST(Hostile, AMegabyteOfAmpersandsIsWrittenAndReadBack)
{
    const std::string text(1'000'000, '&');
    EXPECT_TRUE(Parsed(Written(CXMLElement("a", text.c_str()))).m_text == text);
}

} // namespace
} // namespace kvKalvoV9_9::XML
