/*
 * Checks that one SerializeXML member list both writes a structure into an element tree and reads
 * it back. Single values go through a small holder, out to text and in again through the parser,
 * with the exact stored text compared on the way. A larger structure then covers attributes,
 * enums, nesting, arrays, flags and optional parts by comparing what it writes after reading given
 * documents. The last test drives the reader directly at its root.
 */
#include "tests/xml/documents.h"
#include "xml/serializer_reader.h"
#include "xml/xmlable.h"

#include <cfloat>
#include <climits>
#include <cmath>

namespace kvKalvoV9_9::XML {
namespace {

// Puts a single value into a child element "v", so that any type the serializer takes can be
// tested alone or nested.
template <class T>
struct Holder : KCXMLable {
    void SerializeXML(KCXMLSerializer& s) override
    {
        s.element_name("v", 0).element_content(value).element_end();
    }
    T value{};
};

// Compares the stored text first, so that a wrong format shows even where it would read back.
template <class T>
void ExpectStoredAs(T value, std::string_view text)
{
    Holder<T> written, read;
    written.value = value;
    CXMLElement root("r", "");
    EXPECT_EQ(written.WriteToXML(&root)->m_children.at(0)->m_text, text);

    CXMLElement parsed = Parsed(Written(root));
    read.ReadFromXML(&parsed);
    EXPECT_TRUE(read.value == value) << text;

    // This element has no "v", and `read` still holds the value from the first pass, so a reader
    // that reset missing members would fail here.
    CXMLElement empty;
    read.ReadFromXML(&empty);
    EXPECT_TRUE(read.value == value) << text;
}

TEST(Serializer, EveryKindOfValueReadsBackAndSurvivesAMissingElement)
{
    ExpectStoredAs(true, "true");
    ExpectStoredAs<short>(SHRT_MIN, "-32768");
    ExpectStoredAs<unsigned short>(USHRT_MAX, "65535");
    ExpectStoredAs(INT_MIN, "-2147483648");
    ExpectStoredAs(UINT_MAX, "4294967295");
    ExpectStoredAs(LLONG_MIN, "-9223372036854775808");
    ExpectStoredAs(ULLONG_MAX, "18446744073709551615");
    ExpectStoredAs(0.1f, "0.1000000015");
    ExpectStoredAs(0.1, "0.1000000000");
    ExpectStoredAs(std::string("a <&> b"), "a <&> b");
    ExpectStoredAs(KCFixedString<15>("fixed"), "fixed");
    ExpectStoredAs(KC16BytesID("0123456789abcdef"), "MDEyMzQ1Njc4OWFiY2RlZg==");
    // The four bytes are taken one by one as characters, not as UTF-8: C3 and A9 become U+00C3 and
    // U+00A9, two bytes each. Trailing zero bytes, as in the next case, are not written.
    ExpectStoredAs(KCFourCC(0x61C3A962), "a\xC3\x83\xC2\xA9\x62");
    ExpectStoredAs(KCFourCC(0x61620000), "ab");
}

TEST(Serializer, AFourCharacterCodeIsBareWhereItReadsBackSo)
{
    const std::pair<std::uint32_t, std::string_view> cases[] = {
        {0x61E96263, "a\xC3\xA9"
                     "bc"},
        {0xE9E90000, "\xC3\xA9\xC3\xA9"},
        {0x80FF9FA0, "\xC2\x80\xC3\xBF\xC2\x9F\xC2\xA0"},
        // Bare, these would lose an apostrophe, or white space, or be left out.
        {0x27E9E927, "''\xC3\xA9\xC3\xA9''"},
        {0x27616263, "''abc'"},
        {0x74787420, "'txt '"},
        {0x09616263, "'\tabc'"},
        {0, "''"},
    };
    for (const auto& [value, text] : cases) {
        ExpectStoredAs(KCFourCC(value), text);

        // The preset 0x3F3F3F3F differs from the values in the table, so a code that was not read
        // at all is noticed, above all 0, which a fresh holder might hold anyway.
        Holder<KCFourCC> written, read;
        written.value = value;
        read.value = 0x3F3F3F3F;
        CXMLElement root("r", "");
        CXMLElement parsed = Parsed(Written(*written.WriteToXML(&root)));
        read.ReadFromXML(&parsed);
        EXPECT_EQ(read.value, written.value) << text;
    }
}

TEST(Serializer, ALargeNumberKeepsItsMagnitude)
{
    // The fixed forms here stop at 31 characters: 1e20 has 21 digits, a point and room for nine
    // decimals. 1e30 just fits with 31 digits, while the sign of -1e30 would make 32, so it takes
    // the exponent form.
    ExpectStoredAs(1e20, "100000000000000000000.000000000");
    ExpectStoredAs(1e30, "1000000000000000019884624838656");
    ExpectStoredAs(-1e30, "-1e+30");
    ExpectStoredAs(DBL_MAX, "1.7976931348623157e+308");
    ExpectStoredAs(FLT_MAX, "3.4028234663852886e+38");
    ExpectStoredAs(-HUGE_VAL, "-inf");
}

struct Number : KTIntConvertorBase {
    void SetInt(int newValue) override { value = newValue; }
    int GetInt() override { return value; }
    int value = 0;
};

/// One member of each pattern.
struct Rack : KCXMLable {
    void SerializeXML(KCXMLSerializer& s) override
    {
        // Two names share the value 1, and the first, "High", is the one written. The initial 5 is
        // in no entry, so the level attribute is left out and Quality is written empty.
        KCXMLSerializer::EnumTable levels{{"Low", 0}, {"High", 1}, {"Top", 1}};
        // The third argument of "slot" is its default: 0 is not written, whereas "id" has none and
        // appears as id="0". An empty label is left out too.
        s.attrib_content("id", &id).attrib_content("slot", &slot, 0).attrib_content("label", label);
        s.attrib_content_enum("level", level, levels);

        // Names after level_down are looked up inside Group, so level_up must come before Group's
        // element_end.
        s.element_name("Group", 0).level_down();
        s.element_name("Quality", 0).element_content_enum(quality, levels).element_end();
        s.level_up().element_end();

        // Reading yields the count found in the document, writing the size passed in. The resize
        // must precede the loop, which binds to gains[i].
        gains.resize(s.get_num_array_elements("Gain", static_cast<unsigned int>(gains.size())));
        for (unsigned int i = 0; i < gains.size(); ++i)
            s.element_name("Gain", i).element_content(gains[i]).element_end();

        // The presence of the element is the value. Reading a document without it leaves the flag
        // as it was.
        s.element_name_and_bool_if_exist("Muted", muted, true).element_end();

        s.element_name("Insert", 0).filter_by_attrib("kind", "eq");
        // A null pointer has nothing to write, but when reading it must be filled before it is
        // dereferenced. The element_end stays outside the condition, so that the element is closed
        // either way.
        if (s.can_do_element_content_from_pointer(insert.get())) {
            if (s.need_to_allocate(insert.get()))
                insert = std::make_unique<Holder<int>>();
            s.element_content(*insert);
        }
        s.element_end();

        s.element_name("v", 0).element_content(last).element_end();
    }

    Number id, slot;
    KCFixedString<15> label;
    int level = 5, quality = 5, last = 0;
    std::vector<int> gains;
    bool muted = false;
    std::unique_ptr<Holder<int>> insert;
};

/// What a rack writes after it has read the documents in turn.
std::string Rewritten(std::initializer_list<const char*> documents)
{
    Rack rack;
    for (const char* document : documents) {
        CXMLElement root = Parsed(document);
        rack.ReadFromXML(&root);
    }
    CXMLElement root("r", "");
    return Outline(*rack.WriteToXML(&root));
}

// Serves as input and as expected output, so its member order, quotes and lack of white space must
// match what Outline gives.
constexpr const char* kFullRack = R"(<r id="1" slot="2" label="x" level="High"><Group><Quality>Low</Quality>)"
                                  R"(</Group><Gain>3</Gain><Gain>4</Gain><Muted/><Insert kind="eq"><v>5</v>)"
                                  R"(</Insert><v>6</v></r>)";

TEST(Serializer, OneMemberListBothReadsAndWrites)
{
    EXPECT_EQ(Rewritten({kFullRack}), kFullRack);
    EXPECT_EQ(Rewritten({}), R"(<r id="0"><Group><Quality/></Group><Insert kind="eq"/><v>0</v></r>)");
}

TEST(Serializer, WhatIsMissingOrMeaninglessChangesNoMember)
{
    // The id is no number, the level is in no table, Quality stands outside Group and the insert
    // has another kind. The gains are repeated because the vector takes its size from the
    // document.
    EXPECT_EQ(
        Rewritten({kFullRack, "<r id='9x' level='Odd'><Quality>High</Quality><Gain>3</Gain><Gain>4</Gain>"
                              "<Insert kind='other'><v>9</v></Insert></r>"}),
        kFullRack);
}

TEST(Serializer, TheReaderKeepsItsRootLevel)
{
    CXMLElement root = Parsed("<r><v>1</v></r>");
    KCXMLSerializerReader reader(&root);
    Holder<int> nested;
    // Going up from the root must stay there. If the missing element fell back to the root, the
    // nested holder would find its "v" and read 1.
    reader.level_up().element_name("missing", 0).element_content(nested);
    EXPECT_EQ(nested.value, 0);
    EXPECT_EQ(reader.CurrentElement(), &root);
    EXPECT_EQ(reader.get_num_array_elements("v", 9), 1u);
}

} // namespace
} // namespace kvKalvoV9_9::XML
