// Without regard to case means without regard to the case of the letters of one byte: in a code page of
// double bytes the second byte of a character can be a letter's, and another letter another character.
#include "foundation/fm/path_ref.h"
#include "tests/doubles/code_page.h"

#include <gmock/gmock.h>

namespace kvKalvoV9_9::FM {
namespace {

using doubles::CodePage;

TEST(LetterCase, OfAnExtensionIsThatOfItsLettersOfOneByte)
{
    const std::tuple<CodePage, const char*, const char*, bool> cases[] = {
        {CodePage::ShiftJis, "x\x83\x61Ml", "X\x83\x61mL", true},
        {CodePage::ShiftJis, "x\x83\x61", "x\x83\x41", false}, // ヂ and ア
        {CodePage::ShiftJis, "\x83", "\x83", true},
        {CodePage::Windows1252, "x\x83\x61", "X\x83\x41", true},
        {CodePage::Utf8, "\xC3\xA9Ml", "\xC3\xA9mL", true},
    };
    for (const auto& [page, a, b, same] : cases) {
        const doubles::FileNameCodePage fileNames(page);
        EXPECT_EQ(IsSameExtension(a, b), same) << a << " and " << b;
    }
}

} // namespace
} // namespace kvKalvoV9_9::FM
