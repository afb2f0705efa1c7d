// The file manager cuts a name to its capacity where a character of the file names' code page ends.
#include "tests/doubles/code_page.h"
#include "tests/fm/cut_names.h"
#include "tests/fm/on_disk.h"

namespace kvKalvoV9_9::FM {
namespace {

using doubles::CodePage;
using CutNames = OnDisk;

TEST_F(CutNames, EndBetweenCharactersOfADoubleByteCodePage)
{
    const doubles::FileNameCodePage japanese(CodePage::ShiftJis);
    for (const CutName& name : CutNamesOf932())
        ExpectCutBetweenCharacters(disk.Path().c_str(), name);
}

TEST_F(CutNames, EndBetweenCharactersOfUtf8AndLeaveOtherBytesAsTheyStand)
{
    const std::string run(252, 'a');
    const std::pair<CodePage, CutName> cases[] = {
        {CodePage::Utf8, {run + "\xF0\x9F\x8E\xB5.xml", run, run, "xml"}}, // U+1F3B5
        {CodePage::Utf8, {run + "aa\xC3.xml", run + "aa\xC3", run + "aa\xC3", "xml"}},
        {CodePage::Windows1252, {run + "aa\x93\xFA.xml", run + "aa\x93", run + "aa\x93", "xml"}},
    };
    for (const auto& [page, name] : cases) {
        const doubles::FileNameCodePage fileNames(page);
        ExpectCutBetweenCharacters(disk.Path().c_str(), name);
    }
}

} // namespace
} // namespace kvKalvoV9_9::FM
