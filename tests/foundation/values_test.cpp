/*
 * Checks the small value types and helpers: error codes, validity, names, four-character codes,
 * base64, byte identifiers and rectangles. Most tests run a table of inputs and exact results, so
 * a changed rule shows up as one failing row. Base64 is tested on its own and again through
 * KC16BytesID, whose text form uses it.
 */
#include "foundation/base64.h"
#include "foundation/bytes_id.h"
#include "foundation/four_cc.h"
#include "foundation/geometry.h"
#include "foundation/names.h"
#include "foundation/validatable.h"

#include <gmock/gmock.h>

namespace kvKalvoV9_9 {
namespace {

using namespace std::string_literals;

TEST(Errors, EachAreaNamesItsCodesAndGapsAreUnknown)
{
    const std::pair<KTErr, const char*> cases[] = {
        {0, "eNoErr"},
        {-16, "eCoreAudioFailed"},
        {-1010, "eFMKTPathRefCreationFailed"},
        {-1038, "eFMTooManySymlinks"},
        {-2007, "eBundleExecutableNotFound"},
        {-3519, "eGMWrongThread"},
        {-7973, "eIllegalChunkVersion"},
        {-8016, "ePluginGUINotCreate"},
    };
    for (const auto& [code, name] : cases)
        EXPECT_STREQ(KTErrName(code), name);
    // Being returned does not give a code a name: integer parsing reports -19 on overflow, and
    // ConvertErrorWIN turns 193 into -2012.
    for (const KTErr code : {5, -17, -19, -2012, -3507, -8008})
        EXPECT_STREQ(KTErrName(code), "eUnknownErr");
}

TEST(Errors, SystemErrorsNeverBecomeSuccess)
{
    // File, path and module not found (2, 3 and 126) share one code, and every nonzero error here
    // must give a nonzero code.
    const std::pair<unsigned, KTErr> cases[] = {{0, 0},       {2, -1002},   {3, -1002},
                                                {126, -1002}, {8, -4009},   {14, -4001},
                                                {183, -1003}, {193, -2012}, {5, -1}};
    for (const auto& [error, code] : cases)
        EXPECT_EQ(ConvertErrorWIN(error), code) << error;

    EXPECT_EQ(ConvertErrorInterprocess(0), eNoErr);
    EXPECT_EQ(ConvertErrorInterprocess(2), eFMFileNotFound);
    EXPECT_EQ(ConvertErrorInterprocess(99999), eGenericErr);
}

TEST(Validatable, NeedsBothSoundnessAndNoError)
{
    struct Unsound : KUValidatable {
        bool IsValidSelf() const override { return false; }
    };
    // Starts as an error to show that IsValid() overwrites it. An unsound object without an error
    // reports eNoErr and is still invalid, so callers must look at the returned bool.
    KTErr error = eGenericErr;
    EXPECT_FALSE(Unsound().IsValid(error));
    EXPECT_EQ(error, eNoErr);
    EXPECT_FALSE(KUValidatable(eTimeOut).IsValid());
    EXPECT_TRUE(KUValidatable().IsValid());
}

TEST(Names, AreShortenedNoMoreThanTheWidthDemands)
{
    // Shortening stops as soon as the name fits. Width 10 abbreviates just the first Group, since
    // "Grp Group" has 9 characters, and width 7 costs Overdrive its last two vowels.
    const std::tuple<unsigned, std::string, const char*> cases[] = {
        {18, "Microphone Channel", "Microphone Channel"},
        {8, "Microphone Channel", "Mic Chn"},
        {6, "Microphone Channel", "MicChn"},
        {10, "Group Group", "Grp Group"},
        {4, "a b-c", "ab-c"},
        {7, "Overdrive", "Overdrv"},
        {5, "Overdrive", "Ovdrv"},
        {0, "Echo", ""},
    };
    // Copies each row, because FormatShortName rewrites the name in place.
    for (auto [width, name, expected] : cases) {
        FormatShortName(width, name);
        EXPECT_EQ(name, expected);
    }
}

TEST(Names, SafeCopyCutsAndRefusesHugeCounts)
{
    char buffer[8] = "before";
    KUSafeStrcpy(buffer, "abcdef", 300);
    // A count of 300 is refused outright: the buffer keeps its old text and is not even emptied.
    EXPECT_STREQ(buffer, "before");
    KUSafeStrcpy(buffer, "abcdef", 3);
    EXPECT_STREQ(buffer, "abc");
}

TEST(FourCC, StepsEachCharacterWithoutCarry)
{
    const auto code = KCFourCC::FromText;
    // Each character moves alone round the ring 0-9, A-Z, a-z. Here Z becomes a, z wraps to 0, 0
    // becomes 1 and 9 becomes A.
    EXPECT_EQ(OffsetOSTypeAlphanumerically(code("Zz09"), 1).GetText(), "a01A");
    EXPECT_EQ(OffsetOSTypeAlphanumerically(code("a0A5"), -1).GetText(), "Zz94");
    EXPECT_EQ(OffsetOSTypeAlphanumerically(code("abcd"), 0, 2).GetText(), "cbcd");
}

TEST(FourCC, KeepsZeroBytesButStreamsUpToTheFirst)
{
    // The bytes are A, zero, B and D. The text keeps all four, while streaming ends at the zero.
    const KCFourCC code(0x41004244);
    EXPECT_THAT(code.GetText().length(), 4u);
    KCFixedString<15> text;
    EXPECT_EQ(text << code, "A");
    EXPECT_EQ(KCFourCC::FromText("AB").GetValue(), 0x41420000u);
}

TEST(Base64, PadsAndBreaksLines)
{
    // Sixty zero bytes encode to 80 characters, so the break falls after the 76th and four follow.
    // No line break is added at the end.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"a", "YQ=="},
        {"ab", "YWI="},
        {"\xFB\xFF\xBF", "+/+/"},
        {std::string(60, '\0'), std::string(76, 'A') + "\nAAAA"},
    };
    for (const auto& [bytes, expected] : cases) {
        std::string text;
        KCBase64::Encode({bytes.begin(), bytes.end()}, text);
        EXPECT_EQ(text, expected);
    }
}

TEST(Base64, DecodesWhateverGroupsRemain)
{
    // Whitespace is skipped, and decoding goes on after padding. An unpadded "YQ" yields a full
    // three bytes, whose zeros the s suffix keeps in the expected string.
    const std::pair<std::string, std::string> cases[] = {
        {"YW Jj\n", "abc"}, {"YQ==YWI=", "aab"}, {"YQ", "a\0\0"s}, {"!", ""}};
    for (const auto& [text, expected] : cases) {
        std::vector<unsigned char> bytes;
        KCBase64::Decode(text, bytes);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
    }
}

TEST(BytesID, RoundTripsThroughTextAndOrdersUnsigned)
{
    const KC16BytesID id("\0\1\2\3\4\5\6\7\10\11\12\13\14\15\16\17");
    EXPECT_EQ(id.Encode(), "AAECAwQFBgcICQoLDA0ODw==");

    KC16BytesID other;
    EXPECT_TRUE(other.IsDefault());
    other.Decode(id.Encode());
    EXPECT_EQ(other, id);
    // This is the single byte 0xFF, and the other fifteen become zero rather than keep the earlier
    // value. As signed bytes it would sort before id, whose first byte is 0.
    other.Decode("/w==");
    EXPECT_EQ(other.Encode(), "/wAAAAAAAAAAAAAAAAAAAA==");
    EXPECT_LT(id, other);
}

TEST(Geometry, ARectangleIsTopLeftBottomRight)
{
    KURect<short> rect;
    // The order is top, left, bottom, right: the width is 220 - 20 and the height 110 - 10.
    rect.Set(10, 20, 110, 220);
    EXPECT_EQ(rect.Width(), 200);
    EXPECT_EQ(rect.Height(), 100);
}

} // namespace
} // namespace kvKalvoV9_9
