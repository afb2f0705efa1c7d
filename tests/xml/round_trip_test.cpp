// Whatever a writer writes reads back as it was, and what could not is not written anywhere.
#include "foundation/fm/file.h"
#include "tests/support/temp_folder.h"
#include "tests/xml/documents.h"
#include "xml/config_file.h"
#include "xml/converters.h"
#include "xml/map_names.h"
#include "xml/names.h"
#include "xml/serializer_reader.h"
#include "xml/serializer_writer.h"
#include "xml/xmlable.h"

#include <functional>

namespace kvKalvoV9_9::XML {
namespace {

/// Hands a copy of a tree to a file of its own.
struct Copy : KCXMLable {
    explicit Copy(const CXMLElement& tree) : tree(tree) {}
    void SerializeXML(KCXMLSerializer& s) override { s.CurrentElement()->push_back(new CXMLElement(tree)); }
    const CXMLElement& tree;
};

/// What one writer made of a tree: its result, and what its target holds afterwards.
struct Outcome {
    std::string writer;
    KTErr result;
    std::string target;
};

class RoundTrip : public testing::Test {
protected:
    static constexpr std::string_view kOld = "old";

    /// Every way there is to write a tree, each onto a target that held kOld (a stream: nothing).
    std::vector<Outcome> WrittenEverywhere(const CXMLElement& tree)
    {
        std::vector<Outcome> outcomes;
        const auto toFile = [&](const char* writer, const std::function<KTErr(const FM::KCStPath&)>& write) {
            const std::string path = folder.Write(writer, kOld);
            const KTErr result = write(path.c_str());
            outcomes.push_back({writer, result, folder.Read(writer)});
        };

        std::ostringstream stream;
        stream << tree;
        outcomes.push_back({"stream", stream.fail() ? eXMLTreeNotValid : eNoErr, stream.str()});

        CXMLElement root(tree);
        CXMLTreeBuilder builder(root);
        std::string text(kOld);
        builder.WriteToString(text);
        outcomes.push_back({"string", root.GetError() == eXMLTreeNotValid ? eXMLTreeNotValid : eNoErr, text});
        root.SetError(eNoErr);
        Utils::KCStMemObj block;
        block.Assign(kOld.data(), kOld.size());
        builder.WriteToKCStMemObj(block);
        outcomes.push_back({"block", root.GetError() == eXMLTreeNotValid ? eXMLTreeNotValid : eNoErr,
                            std::string(static_cast<const char*>(block.GetPtr()), block.GetPtrSize())});

        toFile("open", [&](const FM::KCStPath& path) {
            return builder.AppendToOpenFile(FM::KCStFileWrite(path).GetFileRef()); // after what is there
        });
        toFile("fork", [&](const FM::KCStPath& path) { return builder.WriteToDataFork(path); });
        toFile("file", [&](const FM::KCStPath& path) {
            KCXMLFile file(path);
            file.GetXML() = tree;
            return file.Write();
        });
        toFile("config", [&](const FM::KCStPath& path) {
            KCXMLConfigFile config(path);
            config.GetXML() = tree;
            config.SetElementText("Changed", "1");
            return config.Write();
        });
        toFile("object",
               [&](const FM::KCStPath& path) { return WriteKCXMLableToFile(path, Copy(tree), "Copy"); });
        return outcomes;
    }

    /// Each writer refuses the tree and leaves its target as it was.
    void ExpectRefusedEverywhere(const CXMLElement& tree, const std::string& what)
    {
        for (const auto& [writer, result, target] : WrittenEverywhere(tree)) {
            EXPECT_EQ(result, eXMLTreeNotValid) << writer << ": " << what;
            EXPECT_EQ(target, writer == "stream" ? "" : kOld) << writer << ": " << what;
        }
    }

    /// Each writer writes the tree, and from each the element named `name` reads back as `check` wants.
    void ExpectReadBackEverywhere(const CXMLElement& tree, const char* name, const std::string& what,
                                  const std::function<void(const CXMLElement&)>& check)
    {
        for (auto [writer, result, target] : WrittenEverywhere(tree)) {
            EXPECT_EQ(result, eNoErr) << writer << ": " << what;
            if (writer == "open")
                target.erase(0, kOld.size());
            CXMLElement root;
            CXMLTreeBuilder builder(root);
            ASSERT_EQ(Feed(builder, target), eNoErr) << writer << ": " << what << "\n" << target;
            ASSERT_TRUE(root.IsValid()) << writer << ": " << what;
            const CXMLElement* const found = root.m_name == name ? &root : CMapNames(&root).FindElement(name);
            ASSERT_NE(found, nullptr) << writer << ": " << what << "\n" << target;
            check(*found);
        }
    }

    support::TempFolder folder;
};

/// A tree with one element c below its root, on which a case is set.
CXMLElement With(const std::function<void(CXMLElement&)>& set)
{
    CXMLElement root("r", "");
    root.push_back(new CXMLElement("c", ""));
    set(*root.m_children[0]);
    return root;
}

const std::function<void(CXMLElement&, const std::string&)> kPlaces[] = {
    [](CXMLElement& c, const std::string& text) { c.m_text = text; },
    [](CXMLElement& c, const std::string& text) { c.m_text = text, c.m_isCDATA = true; },
    [](CXMLElement& c, const std::string& value) { c.AddAttrib("k", value.c_str()); },
};
constexpr const char* kPlaceNames[] = {"text", "CDATA", "value"};

std::string ValueAt(std::size_t place, const CXMLElement& c)
{
    std::string value;
    if (place == 2)
        c.GetAttrib("k", value);
    return place == 2 ? value : c.m_text;
}

TEST_F(RoundTrip, NothingThatIsNotUtf8IsWrittenAnywhere)
{
    const std::string cases[] = {
        "a\x80z",
        "a\xC3(z",
        "a\xFFz",
        "a\xC0\xAFz",
        "a\xED\xA0\x80z",
        "a\xEF\xBF\xBEz",
        "Gr\xFC\xDF",
        "\xC3z",
        "a\xF4\x90\x80\x80z",
        "\xE2\x82 z",
        // What ends as a character's start would, is no cut that the library made: a console's code page.
        "Caf\xE9",
        "a\xC3",
        "cut\xE2\x82",
        "cut\xF0\x9F\x8E",
        "\xC3\xA9\xC3",
        "VOIL\xC0",
    };
    for (std::size_t place = 0; place < std::size(kPlaces); ++place) {
        for (const std::string& text : cases)
            ExpectRefusedEverywhere(With([&](CXMLElement& c) { kPlaces[place](c, text); }),
                                    kPlaceNames[place] + (" " + text));
    }
}

TEST_F(RoundTrip, WhatCanBeCarriedReadsBackExactlyFromEveryWriter)
{
    struct Case {
        std::string written, read;
    };
    const Case cases[] = {
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},                                 // two bytes
        {"5 \xE2\x82\xAC and \xEF\xBF\xBD", "5 \xE2\x82\xAC and \xEF\xBF\xBD"},     // three
        {"\xF0\x9F\x8E\xB9 \xF4\x8F\xBF\xBF", "\xF0\x9F\x8E\xB9 \xF4\x8F\xBF\xBF"}, // four
        {"\xC2\x80\xC2\x9F", "\xC2\x80\xC2\x9F"}, // controls of the upper half
    };
    for (std::size_t place = 0; place < std::size(kPlaces); ++place) {
        for (const auto& [written, read] : cases) {
            ExpectReadBackEverywhere(With([&](CXMLElement& c) { kPlaces[place](c, written); }), "c",
                                     kPlaceNames[place] + (" " + written),
                                     [&](const CXMLElement& c) { EXPECT_EQ(ValueAt(place, c), read); });
        }
    }
}

TEST_F(RoundTrip, CodesAndPathsBeyondAsciiReadBackFromEveryWriter)
{
    const KCFourCC codes[] = {0x27E9E927, 0x27E97800, 0xC3E9FF20, 0x27616227, 0};
    // In the code page of the file names, which is Windows-1252 here (see files_test.cpp).
    const FM::KCStPath path(FM::KCStPath(folder.Path().c_str()), "M\xFCller/Gr\xFC\xDF"
                                                                 "e take 1.wav");

    CXMLElement tree("r", "");
    KCXMLSerializerWriter writer(&tree);
    for (KCFourCC code : codes) {
        tree.push_back(WriteToXML_KCFourCC(code, new CXMLElement("converted", "")));
        writer.element_name("serialized", 0).element_content(code).element_end();
    }
    tree.push_back(WriteToXML_KTPathRef(path, new CXMLElement("path", "")));

    ExpectReadBackEverywhere(tree, "r", "codes and a path", [&](const CXMLElement& found) {
        CXMLElement r(found);
        KCXMLSerializerReader reader(&r);
        const CMapNames names(&r, 1);
        for (unsigned int i = 0; i < std::size(codes); ++i) {
            KCFourCC converted = 0x3F3F3F3F, serialized = 0x3F3F3F3F;
            ReadFromXML_KCFourCC(names.FindNthElement("converted", i), converted);
            reader.element_name("serialized", i).element_content(serialized);
            EXPECT_EQ(converted, codes[i]) << i;
            EXPECT_EQ(serialized, codes[i]) << i;
        }
        FM::KCStPath read;
        ReadFromXML_KTPathRef(names.FindElement("path"), read);
        EXPECT_EQ(read.GetPathString(), path.GetPathString());
    });
}

TEST_F(RoundTrip, ACodeWithAZeroByteBeforeAnotherIsWrittenNowhere)
{
    KCFourCC code(0x41004244);
    CXMLElement converted("r", "");
    WriteToXML_KCFourCC(code, &converted);
    ExpectRefusedEverywhere(converted, "converted");

    CXMLElement serialized("r", "");
    KCXMLSerializerWriter(&serialized).element_name("c", 0).element_content(code);
    ExpectRefusedEverywhere(serialized, "serialized");
}

TEST_F(RoundTrip, WhiteSpaceInsideReadsBackExactly)
{
    struct Case {
        std::string value;
        std::string text; // what a text reads back as: the reader trims its ends
    };
    const Case cases[] = {
        {"a\tb", "a\tb"},
        {"a\nb", "a\nb"},
        {"a\rb", "a\rb"},
        {"two\r\nlines", "two\r\nlines"},
        {"one\rtwo\nthree\r\n\tfour", "one\rtwo\nthree\r\n\tfour"},
        {"line 1\r\nline 2\r\n3", "line 1\r\nline 2\r\n3"},
        {"\t \n", ""},
        {"\r\n", ""},
        {"\rx\r", "x"},
        {"\r\n\rx\r\r\n", "x"},
        // Beside the end of a CDATA section.
        {"a]]>\rb", "a]]>\rb"},
        {"a]]\r>b", "a]]\r>b"},
        {"a]\r]>b", "a]\r]>b"},
        {"a\r]]>b", "a\r]]>b"},
        {"]]>\r\n]]>", "]]>\r\n]]>"},
        {"a]]\r", "a]]"},
    };
    for (std::size_t place = 0; place < std::size(kPlaces); ++place) {
        for (const auto& [value, text] : cases) {
            ExpectReadBackEverywhere(With([&](CXMLElement& c) { kPlaces[place](c, value); }), "c",
                                     kPlaceNames[place] + (" " + value), [&](const CXMLElement& c) {
                                         EXPECT_EQ(ValueAt(place, c), place == 2 ? value : text);
                                         EXPECT_EQ(c.m_isCDATA, place == 1);
                                     });
        }
    }

    CXMLElement c("c", "a\r\nb\tc\nd");
    c.AddAttrib("k", "a\tb\nc\rd e");
    EXPECT_EQ(Written(c), "<c k=\"a&#9;b&#10;c&#13;d e\">a&#13;\nb\tc\nd</c>\n");
    c.m_isCDATA = true;
    EXPECT_EQ(
        Written(c),
        "<c k=\"a&#9;b&#10;c&#13;d e\">\n    <![CDATA[\n    a]]>&#13;<![CDATA[\nb\tc\nd\n    ]]>\n</c>\n");
}

/// Whether the library's reader gives back, name for name, an element of that name or one that has an
/// attribute k and one of that name.
bool ReadsBackAsName(const std::string& name, bool ofAnAttrib)
{
    CXMLElement root;
    CXMLTreeBuilder builder(root);
    const std::string document = ofAnAttrib ? "<r k=\"v\" " + name + "=\"v\"/>" : "<" + name + "/>";
    if (Feed(builder, document) != eNoErr || !root.IsValid() || !root.m_children.empty())
        return false;
    return ofAnAttrib ? root.GetAttribString() == "k=\"v\"\r" + name + "=\"v\"\r"
                      : root.m_name == name && root.m_attribs.empty();
}

/// The name on the deepest element b, beside an attribute that it has.
CXMLElement Named(const std::string& name, bool ofAnAttrib)
{
    CXMLElement root = Parsed("<r><a><b k='v'/></a></r>");
    CXMLElement& deepest = *root.m_children[0]->m_children[0];
    if (ofAnAttrib)
        deepest.AddAttrib(name.c_str(), "v");
    else
        deepest.m_name = name.c_str();
    return root;
}

TEST_F(RoundTrip, ANameIsWrittenExactlyWhenTheReaderTakesItAsOne)
{
    std::vector<std::string> names = {"",
                                      "a b",
                                      "a<b",
                                      "a&b",
                                      "a\"b",
                                      "a=b",
                                      "a/b",
                                      "a>b",
                                      "1a",
                                      "-a",
                                      ".a",
                                      "a-b.c_d:e9",
                                      ":",
                                      "\xC3\xA9t\xC3\xA9", // é
                                      "\xE5\x90\x8D",      // 名
                                      "\xE2\x82\xAC",      // €, no letter in the parser's edition
                                      "a\xE2\x82\xAC",
                                      "a\xC2\xB7", // a middle dot may follow a letter
                                      "\xC2\xB7",  // but not begin a name
                                      "a\xCC\x80", // nor may a combining grave
                                      "\xCC\x80",
                                      "\xF0\x90\x80\x80", // beyond the parser's tables
                                      "Gr\xFC\xDF",
                                      "a\xC3(",
                                      "\xED\xA0\x80"};
    for (int byte = 1; byte < 0x80; ++byte) {
        names.push_back(std::string(1, static_cast<char>(byte)));
        names.push_back("n" + std::string(1, static_cast<char>(byte)));
    }
    int taken = 0;
    for (const std::string& name : names) {
        for (const bool ofAnAttrib : {false, true}) {
            std::ostringstream stream;
            stream << Named(name, ofAnAttrib);
            const bool readsBack = ReadsBackAsName(name, ofAnAttrib);
            EXPECT_EQ(!stream.fail(), readsBack) << name << (ofAnAttrib ? " of an attribute" : "");
            taken += readsBack;
        }
    }
    EXPECT_GT(taken, 100); // the reader took the names it should, and the table is no row of refusals

    // Each writer alike.
    for (const std::string name : {"a b", "a>b", "", "\xE2\x82\xAC"}) {
        ExpectRefusedEverywhere(Named(name, false), name);
        ExpectRefusedEverywhere(Named(name, true), name);
    }
    for (const std::string name : {"\xC3\xA9t\xC3\xA9", "\xE5\x90\x8D"}) {
        ExpectReadBackEverywhere(Named(name, false), name.c_str(), name, [](const CXMLElement&) {});
        ExpectReadBackEverywhere(Named(name, true), "b", name,
                                 [&](const CXMLElement& c) { EXPECT_TRUE(c.AttribExists(name.c_str())); });
    }
}

TEST_F(RoundTrip, AnElementCannotNameAnAttributeTwice)
{
    const std::string longName(40, 'a');
    const std::pair<std::string, std::string> twins[] = {{"a", "a"}, {longName, longName.substr(0, 35)}};
    for (const auto& [first, second] : twins) {
        ExpectRefusedEverywhere(With([&](CXMLElement& c) {
                                    c.AddAttrib(first.c_str(), "1");
                                    c.AddAttrib(second.c_str(), "2");
                                }),
                                second);
    }
}

const std::string kCutName = Repeated("\xC3\xA9", 16);   // 32 bytes, cut to 31 within a character
const std::string kLongText = Repeated("\xC3\xA9", 128); // 256 bytes, one more than a value holds

struct CutToFit : KCXMLable {
    void SerializeXML(KCXMLSerializer& s) override
    {
        KCXMLSerializer::EnumTable widths{{kLongText.c_str(), 2}};
        s.element_name(kCutName.c_str(), 0).attrib_content(kCutName.c_str(), attrib).element_content(text);
        s.element_end();
        s.element_name("Fixed", 0).element_content(fixed).attrib_content_enum("width", width, widths);
        s.element_end();
        s.element_name("Filtered", 0).filter_by_attrib("by", kLongText.c_str());
        s.element_content(filtered).element_end();
    }

    std::string text, filtered;
    KCFixedString<255> attrib, fixed;
    int width = 0;
};

TEST_F(RoundTrip, WhatWasCutToFitIsFoundAndReadBackWithoutThePartOfACharacter)
{
    CutToFit written, read, inMemory;
    written.text = "lead";
    written.attrib = kLongText.c_str();
    written.fixed = kLongText.c_str();
    written.width = 2;
    written.filtered = "kept";
    ASSERT_EQ(written.fixed.length(), 255u);

    // The tree holds what a file does: the full string without what its capacity cut.
    const std::string whole = Repeated("\xC3\xA9", 127);
    CXMLElement tree("r", "");
    written.WriteToXML(&tree);
    inMemory.ReadFromXML(&tree);
    EXPECT_EQ(inMemory.attrib, whole);
    EXPECT_EQ(inMemory.fixed, whole);
    EXPECT_EQ(inMemory.width, 2);
    EXPECT_EQ(inMemory.filtered, "kept");

    const FM::KCStPath path = folder.Path("cut").c_str();
    ASSERT_EQ(WriteKCXMLableToFile(path, written, "r"), eNoErr);
    ASSERT_EQ(ReadKCXMLableFromFile(path, read), eNoErr);
    EXPECT_EQ(read.text, "lead");
    EXPECT_EQ(read.attrib, whole);
    EXPECT_EQ(read.fixed, whole);
    EXPECT_EQ(read.width, 2);
    EXPECT_EQ(read.filtered, "kept"); // by a value longer than the reader keeps

    // What the reader itself cuts to fit a fixed string, it cuts between characters too.
    const CXMLElement element = Parsed("<a k='" + kLongText + "'>" + kLongText + "</a>");
    KCFixedString<255> value;
    EXPECT_TRUE(element.GetAttrib("k", value));
    EXPECT_EQ(value, whole);
    CXMLElement::AttribVec pairs;
    CXMLElement::StringToAttribVec(element.m_attribs, pairs);
    EXPECT_EQ(pairs.at(0).second, whole);
    struct Text : KCXMLable {
        void SerializeXML(KCXMLSerializer& s) override { s.element_content(text); }
        KCFixedString<255> text;
    } text;
    text.ReadFromXML(const_cast<CXMLElement*>(&element));
    EXPECT_EQ(text.text, whole);
}

TEST_F(RoundTrip, OnlyAFixedStringThatIsFullLeavesOutWhatItsCapacityCut)
{
    // The same bytes, where no capacity of the library's cut them, are the host's, and not UTF-8.
    const std::string cut = kLongText.substr(0, 255);
    const std::string texts[] = {"Caf\xE9", "a\xC3", Repeated("\xC3\xA9", 126) + "\xC3"};
    for (const std::string& text : texts) {
        CutToFit fixedText, fixedAttrib, enumKey;
        fixedText.fixed = text.c_str();
        fixedAttrib.attrib = text.c_str();
        struct Key : CutToFit {
            void SerializeXML(KCXMLSerializer& s) override
            {
                KCXMLSerializer::EnumTable widths{{key.c_str(), 2}};
                s.element_name("Keyed", 0).element_content_enum(width, widths).element_end();
            }
            std::string key;
        } keyed;
        keyed.key = text;
        keyed.width = 2;
        const KCXMLable* const objects[] = {&fixedText, &fixedAttrib, &keyed};
        for (std::size_t at = 0; at < std::size(objects) - (text.size() > 63);
             ++at) { // a longer key fills it
            EXPECT_EQ(WriteKCXMLableToFile(folder.Path("host").c_str(), *objects[at], "r"), eXMLTreeNotValid)
                << at << " " << text;
        }
    }
    ExpectRefusedEverywhere(With([&](CXMLElement& c) { c.AddAttrib("k", cut.c_str()); }),
                            "255 bytes as a value");
    ExpectRefusedEverywhere(With([&](CXMLElement& c) { c.m_text = cut; }), "255 bytes as a text");

    // Pairs of fixed strings are joined into records alike.
    const CXMLElement::AttribVec pairs = {{kCutName.c_str(), kLongText.c_str()}, {"k", "Caf\xE9"}};
    std::string records;
    CXMLElement::AttribVecToString(pairs, records);
    const std::string fitted = Repeated("\xC3\xA9", 15) + "=\"" + Repeated("\xC3\xA9", 127) + "\"\r";
    EXPECT_EQ(records, fitted + "k=\"Caf\xE9\"\r");
    CXMLElement::AttribVecToString({pairs[0]}, records);
    ExpectReadBackEverywhere(With([&](CXMLElement& c) { c.m_attribs = records; }), "c", "joined pairs",
                             [&](const CXMLElement& c) { EXPECT_EQ(c.GetAttribString(), fitted); });
}

TEST_F(RoundTrip, ANameIsStoredWrittenAndLookedUpCutTheSameWay)
{
    const std::string stored = Repeated("\xC3\xA9", 15);
    const CXMLElement element(kCutName.c_str(), "");
    EXPECT_EQ(element.m_name, stored);

    CXMLElement root = Parsed("<r><" + kCutName + " " + kCutName + "='v'/></r>");
    EXPECT_EQ(root.m_children[0]->m_name, stored);
    CXMLElement* const found = CMapNames(&root, 1).FindElement(kCutName.c_str());
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->AttribExists(kCutName.c_str()));
    EXPECT_TRUE(found->AttribExists(stored.c_str()));
    EXPECT_EQ(Outline(root), "<r><" + stored + " " + stored + "=\"v\"/></r>");
}

TEST_F(RoundTrip, ANameThatFitsIsKeptAsItIsAndALongerOneCutOnce)
{
    struct Case {
        std::string name, stored;
    };
    const std::string ascii(30, 'x');
    const Case cases[] = {
        {"ab\xC3\xC3", "ab\xC3\xC3"}, // fits, so kept, though it is no name
        {"ab\xE2\x82\xC3", "ab\xE2\x82\xC3"},
        {"ab\xF0\x9F\x8E\xE2\x82", "ab\xF0\x9F\x8E\xE2\x82"},
        {ascii + "\xC3", ascii + "\xC3"},  // 31 bytes: fits
        {ascii + "\xC3\xA9", ascii},       // splits a character: before it
        {ascii + "\xC3z", ascii + "\xC3"}, // splits none that is well-formed
        {ascii + "\xC3\xC3\xA9", ascii + "\xC3"},
        {std::string(29, 'x') + "\xE2\x82\xAC", std::string(29, 'x')}, // the 31st byte inside €
        {std::string(29, 'x') + "\xE2\x82z", std::string(29, 'x') + "\xE2\x82"},
        {std::string(28, 'x') + "\xF0\x9F\x8E\xB9", std::string(28, 'x')},
    };
    for (const auto& [name, stored] : cases) {
        const CXMLElement element(name.c_str(), "1");
        EXPECT_EQ(std::string(element.m_name.c_str()), stored) << name;
        EXPECT_EQ(std::string(CXMLElement(stored.c_str(), "").m_name.c_str()), stored) << name; // once

        CXMLElement root("r", "");
        root.push_back(new CXMLElement(element));
        root.m_children[0]->AddAttrib(name.c_str(), "v");
        EXPECT_EQ(CMapNames(&root, 1).FindElement(name.c_str()), root.m_children[0]) << name;
        EXPECT_EQ(CMapNames(&root, 1).FindElement(stored.c_str()), root.m_children[0]) << name;
        EXPECT_TRUE(root.m_children[0]->AttribExists(stored.c_str())) << name;

        KCXMLConfigFile config(folder.Path("config").c_str());
        config.SetElementText(name.c_str(), "1");
        config.SetElementText(name.c_str(), "2");
        std::string text;
        EXPECT_EQ(config.GetXML().m_children.size(), 1u) << name;
        EXPECT_TRUE(config.GetElementText(name.c_str(), text)) << name;
        EXPECT_EQ(text, "2") << name;
    }
    for (const std::string name : {"ab\xC3\xC3", "ab\xE2\x82\xC3", "ab\xF0\x9F\x8E\xE2\x82"}) {
        ExpectRefusedEverywhere(Named(name, false), name);
        ExpectRefusedEverywhere(Named(name, true), name);
    }

    // Put in by hand, a name is what its fixed string holds, every byte of it.
    CXMLElement root = Parsed("<r><a k='v'/></r>");
    root.m_children[0]->m_name = kCutName.c_str();
    const std::string held(root.m_children[0]->m_name.c_str());
    EXPECT_EQ(held, kCutName.substr(0, 31));
    EXPECT_EQ(CMapNames(&root, 1).FindElement(held.c_str()), root.m_children[0]);
    ExpectRefusedEverywhere(root, "a character that its fixed string cut");
}

TEST_F(RoundTrip, AnAttributeStringThatDoesNotSplitIntoRecordsIsNotWritten)
{
    const std::function<void(CXMLElement&)> broken[] = {
        [](CXMLElement& c) { c.AddAttrib("k", "a\"\rb"); },
        [](CXMLElement& c) { c.AddAttrib("k", "a\"\rb"), c.AddAttrib("l", "1"); },
        [](CXMLElement& c) { c.AddAttrib("j", "0"), c.AddAttrib("k", "a\"\rb"); },
        [](CXMLElement& c) { c.SetAttrib("k", "1"), c.SetAttrib("k", "a\"\r"); },
        [](CXMLElement& c) { c.m_attribs = "no record"; },
        [](CXMLElement& c) { c.m_attribs = "k=\"1\"\rl=\"2"; },
        [](CXMLElement& c) { c.m_attribs = std::string("k\0j=\"1\"\r", 8); },
        // What follows a record's end in the value, or a value's start in the name, reads as a whole
        // record, but not as the one that was added.
        [](CXMLElement& c) { c.AddAttrib("k", "a\"\rb=\"c"); },
        [](CXMLElement& c) { c.AddAttrib("k", "a\"\rb=\"c"), c.SetAttrib("k", "1"), c.SetAttrib("b", "2"); },
        [](CXMLElement& c) { c.SetAttrib("k", "1"), c.SetAttrib("k", "a\"\rb=\"c"); },
        [](CXMLElement& c) { c.AddAttrib("a=\"b", "c"); },
        [](CXMLElement& c) {
            KCFixedString<15> label("x\"\ry=\"z");
            KCXMLSerializerWriter(&c).attrib_content("label", label);
        },
        [](CXMLElement& c) { KCXMLSerializerWriter(&c).filter_by_attrib("kind", "x\"\ry=\"z"); },
    };
    for (std::size_t at = 0; at < std::size(broken); ++at)
        ExpectRefusedEverywhere(With(broken[at]), "case " + std::to_string(at));

    // The bytes are kept as they were put in, until the attributes are cleared.
    CXMLElement two = With([](CXMLElement& c) { c.AddAttrib("k", "a\"\rb=\"c"); });
    EXPECT_EQ(two.m_children[0]->GetAttribString(), "k=\"a\"\rb=\"c\"\r");
    two.m_children[0]->Clear();
    two.m_children[0]->m_name = "c";
    two.m_children[0]->AddAttrib("k", "a\"b\rc");
    ExpectReadBackEverywhere(two, "c", "cleared",
                             [](const CXMLElement& c) { EXPECT_EQ(c.GetAttribString(), "k=\"a\"b\rc\"\r"); });

    // Nor are such pairs joined into records.
    const CXMLElement::AttribVec pairs[] = {{{"k", "a\"\rb=\"c"}}, {{"j", "0"}, {"a=\"b", "c"}}};
    for (const auto& spilling : pairs) {
        std::string records = "old";
        EXPECT_EQ(CXMLElement::AttribVecToString(spilling, records), eXMLTreeNotValid);
        EXPECT_EQ(records, "old");
    }
}

/// A root r and a line of elements e below it, of which the deepest holds the text "bottom".
CXMLElement Nested(int depth)
{
    CXMLElement root("r", "");
    CXMLElement* deepest = &root;
    for (int level = 0; level < depth; ++level) {
        deepest->push_back(new CXMLElement("e", ""));
        deepest = deepest->m_children[0];
    }
    deepest->m_text = "bottom";
    return root;
}

/// How deep the element that holds "bottom" lies below the root, or -1 without one.
int DepthOfBottom(const CXMLElement& root)
{
    int depth = 0;
    for (const CXMLElement* at = &root;; at = at->m_children[0], ++depth) {
        if (at->m_text == "bottom")
            return depth;
        if (at->m_children.empty())
            return -1;
    }
}

TEST_F(RoundTrip, NoTreeIsWrittenDeeperThanTheReaderBuildsIt)
{
    EXPECT_EQ(DepthOfBottom(Parsed(Written(Nested(512)))), 512);
    for (int depth : {513, 600})
        ExpectRefusedEverywhere(Nested(depth), std::to_string(depth) + " levels");
}

TEST_F(RoundTrip, ARootNamedAfterItsFileIsAName)
{
    // Beyond ASCII a file name is in the system's code page, and ought not to matter here.
    const std::pair<std::string, std::string> names[] = {
        {"\xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
        {"\xE2\x82\xAC 5", "__5"},
        {"Gr\xFC\xDF", "Gr__"},
        {"\xC2\xB7", "_\xC2\xB7"},
        {"1" + Repeated("\xC3\xA9", 20), "_1" + Repeated("\xC3\xA9", 14)},
        {"", "_"},
    };
    for (const auto& [base, root] : names)
        EXPECT_EQ(NameAfter(base), root) << base;

    const std::pair<std::string, std::string> files[] = {
        {"RemotePraxitone.config", "RemotePraxitone"},
        {"a-b.c_d.xml", "a-b.c_d"},
        {"My Show.xml", "My_Show"},
        {"2024 show.xml", "_2024_show"},
        {"-1+1=2 (live).xml", "_-1_1_2__live_"},
        {std::string(40, 'x') + ".xml", std::string(31, 'x')},
    };
    for (const auto& [file, root] : files) {
        KCXMLFile written(folder.Path(file).c_str());
        EXPECT_EQ(written.GetXML().m_name, root) << file;
        written.GetXML().push_back(new CXMLElement("key", "value"));
        ASSERT_EQ(written.Write(), eNoErr) << file;
        KCXMLFile read(folder.Path(file).c_str());
        ASSERT_EQ(read.Read(), eNoErr) << file;
        EXPECT_EQ(read.GetXML().m_name, root) << file;
    }
    // A name that the caller chose is its own, and is refused if it is none.
    EXPECT_EQ(WriteKCXMLableToFile(folder.Path("x").c_str(), CutToFit(), "My Show"), eXMLTreeNotValid);
}

} // namespace
} // namespace kvKalvoV9_9::XML
