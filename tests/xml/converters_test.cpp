/*
 * Converts values to elements and back, and compares both the exact text written and the value
 * read. Read parses a document and runs one reader on it; ExpectStoredAs runs a writer first and
 * then sends the expected document through Read. Readers fill a variable of the caller, so a start
 * value shows what a document leaves untouched. Further cases feed the readers text in other forms
 * than the writers give. At the end some conversions are repeated under a locale with a decimal
 * comma.
 */
#include "tests/xml/documents.h"
#include "xml/converters.h"
#include "xml/scoped_numeric_locale.h"

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>

namespace kvKalvoV9_9::XML {
namespace {

using namespace testing;
using namespace std::string_view_literals;

template <class V>
using Reader = void (*)(const CXMLElement*, V&);

// The start value tells "left alone" from "set to zero": with 7 to start from, an empty element
// gives 7 but the text "none" gives 0.
template <class V>
V Read(Reader<V> read, std::string_view document, V value = {})
{
    const CXMLElement element = Parsed(document);
    read(&element, value);
    return value;
}

/// The value is written as that document, and reads back from it.
template <class V, class Writer>
void ExpectStoredAs(Writer write, Reader<V> read, const std::type_identity_t<V>& value,
                    const std::string& document)
{
    CXMLElement element("e", "");
    // The writer returns the element that it filled, and a written document ends with a line break
    // that the expected texts leave out.
    EXPECT_EQ(Written(*write(value, &element)), document + '\n');
    EXPECT_EQ(Read(read, document), value) << document;
}

TEST(Converters, SingleValuesAreReadLeniently)
{
    EXPECT_EQ(Read(ReadFromXML_Int<int>, "<e>+12 dB</e>"), 12);
    EXPECT_EQ(Read(ReadFromXML_Int<int>, "<e>none</e>", 7), 0);
    EXPECT_EQ(Read(ReadFromXML_Int<int>, "<e/>", 7), 7);
    // A number too large for its type stops at the limit, 32767. Cutting 99999 to 16 bits would
    // give -31073 instead.
    EXPECT_EQ(Read(ReadFromXML_Int<short>, "<e>99999</e>"), SHRT_MAX);
    EXPECT_EQ(Read(ReadFromXML_Float<double>, "<e>-1.5e2x</e>"), -150);
    // Exactly "false" and "no" in lower case mean false, so "0" and "False" are true. Empty text
    // is true as well, although Read starts from false, whereas an empty number leaves its
    // variable alone.
    for (const std::string text : {"false", "no", "False", "0", "yes", ""})
        EXPECT_EQ(Read(ReadFromXML_Bool, "<e>" + text + "</e>"), text != "false" && text != "no") << text;
}

TEST(Converters, FourCharacterCodesOfAnyLengthReadBack)
{
    for (const char* text : {"abcd", "abc", "ab  ", "a", ""}) {
        CXMLElement element("e", "");
        KCFourCC direct;
        // Read once from the element in memory and once from the parsed document. The apostrophes
        // enclose the trailing spaces, so "ab  " comes back as four characters and stays distinct
        // from "ab".
        ReadFromXML_KCFourCC(WriteToXML_KCFourCC(KCFourCC::FromText(text), &element), direct);
        EXPECT_EQ(element.m_text, "'" + std::string(text) + "'");
        EXPECT_EQ(direct, KCFourCC::FromText(text)) << text;
        EXPECT_EQ(Read(ReadFromXML_KCFourCC, Written(element)), direct) << text;
    }
}

TEST(Converters, EveryByteOfAFourCharacterCodeReadsBack)
{
    // A byte from 0x80 on as the character of its number, and the code's own apostrophes kept.
    const std::pair<std::uint32_t, std::string_view> cases[] = {
        {0x61E96263, "'a\xC3\xA9"
                     "bc'"},
        {0x61C3A97A, "'a\xC3\x83\xC2\xA9z'"},
        {0x80FF9FA0, "'\xC2\x80\xC3\xBF\xC2\x9F\xC2\xA0'"},
        {0xE9E90000, "'\xC3\xA9\xC3\xA9'"},
        {0x27616263, "''abc'"},
        {0x27E97800, "''\xC3\xA9x'"},
        {0x27E9E927, "''\xC3\xA9\xC3\xA9''"},
        {0x27270000, "''''"},
        {0x74787420, "'txt '"},
        {0x41004244, "'A\0BD'"sv},
    };
    // Zero bytes at the end are left out of the text, but one in the middle stays: 0xE9E90000
    // gives two characters, and 0x41004244 gives A, NUL, B and D.
    for (const auto& [value, text] : cases) {
        CXMLElement element("e", "");
        KCFourCC direct;
        ReadFromXML_KCFourCC(WriteToXML_KCFourCC(value, &element), direct);
        EXPECT_EQ(element.m_text, text);
        EXPECT_EQ(direct, KCFourCC(value)) << text;
        // XML has no way to hold a NUL, so a code with one inside is compared in memory alone.
        if (text.find('\0') == text.npos) {
            EXPECT_EQ(Read(ReadFromXML_KCFourCC, Written(element)), direct) << text;
        }
    }
}

TEST(Converters, AFourCharacterCodeIsReadAsBeforeWhereItCanBe)
{
    // As a program may have made it: a character beyond U+00FF counts by its bytes.
    const std::pair<std::string_view, std::uint32_t> cases[] = {
        {"abcd", 0x61626364},         {"'abcd", 0x61626364},        {"'abcdef'", 0x61626364},
        {"\xC3\xA9", 0xE9000000},     {"\xE2\x82\xAC", 0xE282AC00}, {"\xE9\xC3", 0xE9C30000},
        {"\xC3\xC3\xA9", 0xC3E90000},
    };
    // Bytes that form no whole UTF-8 sequence count one by one: C3 C3 A9 is a stray C3 followed by
    // the character E9, which gives C3 E9 and two zero bytes. A missing closing apostrophe does no
    // harm, and text after the fourth character is dropped.
    for (const auto& [text, value] : cases) {
        const CXMLElement element("e", std::string(text).c_str());
        KCFourCC code;
        ReadFromXML_KCFourCC(&element, code);
        EXPECT_EQ(code, KCFourCC(value)) << text;
    }
}

TEST(Converters, ListsReadBack)
{
    // V is deduced from the reader alone, which is why a plain braced list can stand for the
    // value. A space follows each number, except that a line break takes its place after the
    // tenth.
    ExpectStoredAs(WriteToXML_Int_Vector<short>, ReadFromXML_Int_Vector<short>,
                   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -11}, "<e>1 2 3 4 5 6 7 8 9 10\n-11 </e>");
    ExpectStoredAs(WriteToXML_Int_Vector<int>, ReadFromXML_Int_Vector<int>, {}, "<e/>");
    ExpectStoredAs(WriteToXML_Int_Vector<unsigned int>, ReadFromXML_Int_Vector<unsigned int>, {UINT_MAX},
                   "<e>4294967295 </e>");
    ExpectStoredAs(WriteToXML_Flags_Vector<unsigned int>, ReadFromXML_Flags_Vector<unsigned int>,
                   {{0x80000001}, {2}}, "<e>2147483649 2 </e>");
    // Floats are written with twenty significant digits and no trailing zeros, so 0.5 stays short
    // while 0.1f shows the value that it really holds.
    ExpectStoredAs(WriteToXML_Float_Vector<float>, ReadFromXML_Float_Vector<float>, {0.5f, 0.1f},
                   "<e>0.5 0.10000000149011611938 </e>");
    ExpectStoredAs(
        WriteToXML_Float_Vector<double>, ReadFromXML_Float_Vector<double>,
        {0.1, -DBL_MAX, DBL_TRUE_MIN, -HUGE_VAL},
        "<e>0.10000000000000000555 -1.7976931348623157081e+308 4.9406564584124654418e-324 -inf </e>");
}

TEST(Converters, ListsAreSplitAndAppended)
{
    // The list is appended to the 9 already there, and a run of separators counts as one. A tab
    // separates but a carriage return does not: "3\r4" is a single item that reads as 3, the 4 is
    // lost, and "\r5" reads as 5. An item without a number gives 0.
    EXPECT_THAT(Read(ReadFromXML_Int_Vector<int>, "<e>;;1,,+2 ;3&#13;4\t&#13;5 x</e>", {9}),
                ElementsAre(9, 1, 2, 3, 5, 0));
    EXPECT_THAT(Read(ReadFromXML_Float_Vector<double>, "<e>+1.5;2dB,x</e>"), ElementsAre(1.5, 2, 0));
    // Strings are split at each comma or space, so two commas in a row give an empty string, but
    // the comma at the very end adds none. A semicolon belongs to the text here, unlike in lists
    // of numbers.
    EXPECT_THAT(Read(ReadFromXML_String_Vector, "<e>,a,,b;c d,</e>"), ElementsAre("", "a", "", "b;c", "d"));
}

TEST(Converters, RecordsReadBack)
{
    ExpectStoredAs(WriteToXML_KCPoint<short>, ReadFromXML_KCPoint<short>, {-1, 2}, R"(<e h="-1" v="2"/>)");
    ExpectStoredAs(WriteToXML_KCPoint<float>, ReadFromXML_KCPoint<float>, {1.5, FLT_MAX},
                   R"(<e h="1.50000" v="3.4028234663852886e+38"/>)");
    ExpectStoredAs(WriteToXML_KCSize<unsigned int>, ReadFromXML_KCSize<unsigned int>, {UINT_MAX, 2},
                   "<e>\n    <Width>4294967295</Width>\n    <Height>2</Height>\n</e>");
    // The fields stand in the order top, left, bottom, right, while the document holds the width
    // and height: 6.5 - 2 = 4.5 and 4 - 1 = 3.
    ExpectStoredAs(
        WriteToXML_KURect<double>, ReadFromXML_KURect<double>, {1, 2, 4, 6.5},
        R"(<e left="2.0000000000" top="1.0000000000" width="4.5000000000" height="3.0000000000"/>)");
    // The width may overflow as long as reading wraps back the same way. INT_MAX - INT_MIN wraps
    // to -1, and INT_MIN + (-1) wraps to INT_MAX again. For short, 60000 becomes -5536 in the same
    // manner.
    ExpectStoredAs(WriteToXML_KURect<int>, ReadFromXML_KURect<int>, {5, INT_MIN, 5, INT_MAX},
                   R"(<e left="-2147483648" top="5" width="-1" height="0"/>)");
    ExpectStoredAs(WriteToXML_KURect<short>, ReadFromXML_KURect<short>, {0, -30000, 1, 30000},
                   R"(<e left="-30000" top="0" width="-5536" height="1"/>)");
    ExpectStoredAs(WriteToXML_KCRGBAColor, ReadFromXML_KCRGBAColor, {1, 2, 200, 0},
                   R"(<e red="1" green="2" blue="200" alpha="0"/>)");
}

TEST(Converters, RecordsHaveOtherFormsThanTheWrittenOne)
{
    using Point = KCPoint2D<int>;
    // h goes before x, and y stands in for the missing v. With attributes alone a missing
    // coordinate becomes 0; once there are child elements, the attributes are ignored, the last
    // child of a name counts, and a missing coordinate keeps its value.
    EXPECT_EQ(Read(ReadFromXML_KCPoint<int>, "<e x='3' h='1' y='4'/>"), (Point{1, 4}));
    EXPECT_EQ(Read(ReadFromXML_KCPoint<int>, "<e x='3'/>", {9, 9}), (Point{3, 0}));
    EXPECT_EQ(Read(ReadFromXML_KCPoint<int>, "<e v='1'><h>2</h><h>3</h></e>", {9, 9}), (Point{3, 9}));

    using Rect = KURect<short>;
    // A width other than zero goes before right, so right is 10 + 5 = 15. The height of 0 counts
    // as not given, and bottom is taken as it stands.
    EXPECT_EQ(
        Read(ReadFromXML_KURect<short>, "<e left='10' top='20' width='5' right='1' height='0' bottom='30'/>"),
        (Rect{20, 10, 30, 15}));
    // The child element turns the attribute off, so top stays 9 and the height gives a bottom of 9
    // + 2 = 11.
    EXPECT_EQ(Read(ReadFromXML_KURect<short>, "<e top='1'><height>2</height></e>", {9, 8, 7, 6}),
              (Rect{9, 8, 11, 6}));

    // A component beyond a byte wraps, 300 - 256 = 44, and components missing among the attributes
    // become 255. With child elements the missing ones keep their values.
    EXPECT_EQ(Read(ReadFromXML_KCRGBAColor, "<e red='300'/>"), (KCRGBAColor{44, 255, 255, 255}));
    EXPECT_EQ(Read(ReadFromXML_KCRGBAColor, "<e red='9'><Green>7</Green></e>", {1, 2, 3, 4}),
              (KCRGBAColor{1, 7, 3, 4}));
}

/// Puts a decimal comma into the C++ locale, and into the C one where the system has such a locale.
class CommaLocale : public Test {
protected:
    struct Comma : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };

    // The body runs before the members are destroyed, so m_previous is still there to be put back.
    ~CommaLocale() override { std::locale::global(m_previous); }

    // The initializer installs the locale: global() returns the one that it replaces. The new
    // locale owns the facet, so nothing here deletes it.
    std::locale m_previous = std::locale::global({std::locale(), new Comma});
    KCScopedNumericLocale m_numeric{"German"};
};

TEST_F(CommaLocale, NumbersKeepTheirFullStop)
{
    // Copied into a string, because later calls of setlocale may overwrite the text behind the
    // returned pointer. The comparison at the end shows that neither the converters nor the inner
    // scope leave another C locale behind.
    const std::string locale = std::setlocale(LC_NUMERIC, nullptr);
    ExpectStoredAs(WriteToXML_Float_Vector<double>, ReadFromXML_Float_Vector<double>, {0.5}, "<e>0.5 </e>");
    ExpectStoredAs(WriteToXML_KCPoint<double>, ReadFromXML_KCPoint<double>, {0.5, 1},
                   R"(<e h="0.5000000000" v="1.0000000000"/>)");
    ExpectStoredAs(WriteToXML_KCSize<double>, ReadFromXML_KCSize<double>, {12.5, 1},
                   "<e>\n    <Width>12.500000</Width>\n    <Height>1.000000</Height>\n</e>");
    EXPECT_EQ(Read(ReadFromXML_Float<float>, "<e>+0.5 dB</e>"), 0.5f);
    {
        const KCScopedNumericLocale classic("C");
        EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    }
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), locale);
}

} // namespace
} // namespace kvKalvoV9_9::XML
