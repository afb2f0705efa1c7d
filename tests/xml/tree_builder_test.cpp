/*
 * Feeds documents to the tree builder whole, in pieces of chosen size and through the idle
 * variant, then checks the tree, the returned error and the status kept in the root. These are
 * separate results: a document that merely ends too early returns no error but marks its root. The
 * parse level, which limits how deep elements are kept, is tested on its own and while it changes
 * between pieces. Tests share a root, a builder bound to it and a counter of idle calls.
 */
#include "tests/xml/documents.h"

namespace kvKalvoV9_9::XML {
namespace {

using namespace std::literals;

// The builder is constructed with the root, so the root must be declared before it. Each test gets
// a fresh fixture.
class TreeBuilder : public testing::Test {
protected:
    KTErr FeedWithIdle(std::string_view text)
    {
        builder.SetIdleCallBack([](void* count) { ++*static_cast<int*>(count); }, &idleCalls);
        return builder.BuildFromSingleBufferWithIdle(text.data(), static_cast<unsigned int>(text.size()));
    }

    CXMLElement root;
    CXMLTreeBuilder builder{root};
    int idleCalls = 0;
};

TEST_F(TreeBuilder, JoinsAndTrimsCharacterData)
{
    // Only the ends of the joined text are trimmed: " one " and " two" around a child keep both
    // inner blanks. Apostrophes around four characters go, as in 'abcd', but those of 'abc' stay.
    // An entity declared by the document adds nothing, and byte 80 becomes U+0080 even under
    // windows-1252. The sv suffix keeps the zero bytes of the UTF-16 text.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<a>\n  hello  </a>", "hello"},
        {"<a> one <b>x</b> two\r\n</a>", "one  two"},
        {"<a> 'abcd' </a>", "abcd"},
        {"<a>'abc'</a>", "'abc'"},
        {"<a>''abc'</a>", "''abc'"},
        {"<a>'abc''</a>", "abc'"},
        {"<a><![CDATA[ <x> ]]></a>", "<x>"},
        {"<a>&lt;&#233;<!-- c --><?pi x?>&amp;</a>", "<\xC3\xA9&"},
        {"<!DOCTYPE a [<!ENTITY e 'own'>]><a>x&e;y</a>", "xy"},
        {"<?xml version='1.0' encoding='windows-1252'?><a>\x80</a>", "\xC2\x80"},
        {"\xFF\xFE<\0a\0>\0x\0<\0/\0a\0>\0"sv, "x"},
    };
    for (const auto& [document, text] : cases)
        EXPECT_EQ(Parsed(document).m_text, text) << document;
}

TEST_F(TreeBuilder, ACutOffDocumentShowsOnlyInTheRoot)
{
    // The unfinished tag leaves no element behind, and the child that was closed stays valid; just
    // the root, still open, carries -6006.
    EXPECT_EQ(Feed(builder, "<a k='v'><b>1</b><c"), eNoErr);
    EXPECT_EQ(root.GetError(), -6006);
    EXPECT_EQ(Outline(root), "<a k=\"v\"><b>1</b></a>");
    EXPECT_TRUE(root.m_children[0]->IsValid());
}

TEST_F(TreeBuilder, IsDoneWithTheLastByteHoweverSmallThePieces)
{
    const std::string document = "<a> x <b k='" + std::string(300, 'v') + "'>&amp;</b> y </a   >";
    // Iterating by reference lets the address of c tell the last byte, the one at which done must
    // turn true.
    for (const char& c : document) {
        bool done = false;
        ASSERT_EQ(builder.BuildFromBuffer(&c, 1, done), eNoErr);
        ASSERT_EQ(done, &c == &document.back());
    }
    EXPECT_EQ(Outline(root), Outline(Parsed(document)));
    EXPECT_EQ(root.m_children[0]->m_parent, nullptr);
}

TEST_F(TreeBuilder, AnswersAlikeWhereverTheBytesAreCut)
{
    // Text after the root is an error also where the bytes end inside a character. White space, comments
    // and processing instructions are none, also where cut short.
    const std::pair<std::string_view, KTErr> cases[] = {
        {"<:C/>o\354", -6001},
        {"<a/>\r\n o\xC3", -6001},
        {"<a/><!-- x -->\xC3\xA9\xC3", -6001},
        {"<a/>\"text", -6001},
        {"\xFF\xFE<\0a\0/\0>\0<\x01=\xD8"sv, -6001}, // UTF-16: U+013C, and half of a pair
        {"\xFE\xFF\0<\0a\0/\0>\0o\xD8\x3D"sv, -6001},
        {"<a/>\r", 0},
        {"<a/>\r\n<!-- \xC3\xA9 --><?p \xC3\xA9?> <!-- \xC3", 0},
        {"\xFF\xFE<\0a\0/\0>\0\r\0<\0!\0-\0"sv, 0},
    };
    for (const auto& [document, result] : cases) {
        // The first piece is empty at cut 0, and the second never is. Once the first piece fails,
        // the second is not fed, and done must be true all the same.
        for (std::size_t cut = 0; cut < document.size(); ++cut) { // from the whole on
            CXMLElement tree;
            CXMLTreeBuilder pieces(tree);
            bool done = false;
            KTErr error = pieces.BuildFromBuffer(document.data(), static_cast<unsigned int>(cut), done);
            if (error == eNoErr)
                error = pieces.BuildFromBuffer(document.data() + cut,
                                               static_cast<unsigned int>(document.size() - cut), done);
            EXPECT_EQ(error, result) << cut << ": " << document;
            EXPECT_TRUE(done) << cut << ": " << document;
        }
    }
}

TEST_F(TreeBuilder, AnErrorKeepsTheTreeAndFailsEveryLaterStep)
{
    // The three-byte document and the null buffer are refused with -4003 but do not spoil the
    // builder, which parses the next document. The -6001 for a second root does stick: blanks
    // after it fail as well. The first root was complete, so it stays valid.
    EXPECT_EQ(Feed(builder, "<a>"), -4003);
    EXPECT_EQ(builder.BuildFromSingleBuffer(nullptr, 9), -4003);
    EXPECT_EQ(Feed(builder, "<a><b/></a><second/>"), -6001);
    EXPECT_EQ(Feed(builder, "    "), -6001);
    EXPECT_EQ(Outline(root), "<a><b/></a>");
    EXPECT_TRUE(root.IsValid());
}

TEST_F(TreeBuilder, SkipsWhatLiesBelowTheParseLevel)
{
    struct Case {
        unsigned int level;
        const char* outline;
        KTErr status;
    };
    // Level 0 is the root, so level 1 keeps b and drops c with its text. With 0xFFFFFFFF even the
    // root's content and end go unseen, hence -6006 although the document is complete.
    for (const auto [level, outline, status] :
         {Case{1, "<a k=\"v\">x<b>y</b></a>", 0}, Case{0, "<a k=\"v\">x</a>", 0},
          Case{0xFFFFFFFF, "<a k=\"v\"/>", -6006}}) {
        CXMLElement tree;
        CXMLTreeBuilder limited(tree);
        limited.SetParseLevel(level);
        EXPECT_EQ(Feed(limited, "<a k='v'><b><c><![CDATA[z]]></c>y</b>x</a>"), eNoErr);
        EXPECT_EQ(Outline(tree), outline);
        EXPECT_EQ(tree.GetError(), status);
    }
}

TEST_F(TreeBuilder, TheParseLevelMayChangeBetweenPieces)
{
    // An element whose start was skipped stays skipped to its end, so raising the level inside b
    // does not bring back "lost". The new level counts from d on.
    builder.SetParseLevel(0);
    Feed(builder, "<a><b><c>");
    builder.SetParseLevel(9);
    EXPECT_EQ(Feed(builder, "</c>lost</b><d/></a>"), eNoErr);
    EXPECT_EQ(Outline(root), "<a><d/></a>");
}

TEST_F(TreeBuilder, IdlesAfterEveryChunkThatParses)
{
    // The 2500 bytes make three chunks. An empty buffer still idles once. In the last feed the
    // first chunk holds only x and idles, the second meets the wrong end tag, and the rest is not
    // parsed, which takes the running count from 4 to 5.
    EXPECT_EQ(FeedWithIdle("<a>" + std::string(2497, 'x')), eNoErr);
    EXPECT_EQ(idleCalls, 3);
    EXPECT_EQ(FeedWithIdle(""), eNoErr);
    EXPECT_EQ(idleCalls, 4);
    EXPECT_EQ(FeedWithIdle(std::string(1500, 'x') + "</wrong>" + std::string(2000, 'x')), -6001);
    EXPECT_EQ(idleCalls, 5);
}

TEST_F(TreeBuilder, ATokenOfManyChunksIsParsedToItsEnd)
{
    // The value spans thousands of chunks before its closing quote arrives, and must equal the
    // result of parsing in one go. Comparing with EXPECT_TRUE keeps megabytes out of a failure
    // message.
    const std::string value(3'000'000, 'v');
    const std::string document = "<a k='" + value + "'/>";
    EXPECT_EQ(FeedWithIdle(document), eNoErr);
    EXPECT_TRUE(root.IsValid());
    EXPECT_TRUE(root.m_attribs == "k=\"" + value + "\"\r");
    EXPECT_TRUE(Parsed(document).m_attribs == root.m_attribs);
}

} // namespace
} // namespace kvKalvoV9_9::XML
