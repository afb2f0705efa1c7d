#include "foundation/fm/detail/atomic_write.h"
#include "foundation/fm/file.h"
#include "foundation/fm/file_with_default_value.h"
#include "tests/fm/on_disk.h"

namespace kvKalvoV9_9::FM {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using Utils::KCStMemObj;

using File = OnDisk;

TEST_F(File, TheCreateFlagsDecideWhatBecomesOfAnOldOne)
{
    const std::tuple<KECreateFlags, KTErr, const char*> cases[] = {
        {eOpenOrCreate, eNoErr, "old+"},
        {eCreateNewOnly, eFMFileAllreadyExists, "old"},
        {eCreateOrTruncate, eNoErr, "+"},
        {KECreateFlags{3}, eGenericErr, "old"}};
    for (const auto& [flags, error, content] : cases) {
        {
            const KCStFileCreate file(Written("file", "old"), flags, eWriteOnly, kDefaultFileMode);
            EXPECT_EQ(file.GetError(), error);
            file.WriteFromString("+");
        }
        EXPECT_EQ(disk.Read("file"), content);
    }
}

TEST_F(File, AFailedOpenLeavesAnObjectThatRefusesEverything)
{
    EXPECT_EQ(KCStFileRead(KCStPath()).GetError(), eMemNullPointer);
    const KCStFileWrite file(At("missing"));
    EXPECT_EQ(file.WriteFromString(static_cast<const char*>(nullptr)), eFMFileNotFound);
    EXPECT_EQ(file.WriteFromString("x"), eFMIllegalOpenFileRef);
    EXPECT_EQ(file.SetFileSize(1), eFMIllegalOpenFileRef);
    EXPECT_EQ(file.GetFileSize(), 0u);

    KTOpenFileType* ref = nullptr;
    ASSERT_EQ(OpenFile(Written("file", "").GetPathRef(), eReadOnly, ref), eNoErr);
    EXPECT_EQ(CloseFile(ref), eNoErr);
    EXPECT_EQ(CloseFile(ref), eFMIllegalOpenFileRef);
}

TEST_F(File, EveryWriterAppends)
{
    {
        const KCStFileWrite file(Written("file", "a"));
        file.WriteFromString("b");
        file.WriteFromString(KCFixedString<15>("c"));
        file.WriteFromString("d\0"s);
        EXPECT_EQ(file.WriteFromKCStMemObj({"e", 1}), eNoErr);
    }
    EXPECT_EQ(disk.Read("file"), "abcd\0e"s);
}

TEST_F(File, ReadsAndWritesAtItsCursor)
{
    KCStFileCreate file(At("new/folders/file"), eCreateNewOnly, eReadWrite, kDefaultFileMode);
    unsigned long long done = 0;
    ASSERT_EQ(file.Write("abcdefgh", 8, done), eNoErr);
    file.SetFileSize(6);
    EXPECT_EQ(file.GetCursor(), 6);
    file.SetCursor(-3, eFromEnd);
    file.SetCursor(1, eFromCurrent);
    file.SetCursor(0, KEPositionMode{3});
    EXPECT_EQ(file.GetError(), eGenericErr);

    char bytes[8]{};
    EXPECT_EQ(file.Read(bytes, sizeof bytes, done), eNoErr);
    EXPECT_STREQ(bytes, "ef");
    EXPECT_EQ(file.Read(bytes, sizeof bytes, done), eNoErr);
    EXPECT_EQ(done, 0u);
    EXPECT_TRUE(file.IsValid());
}

TEST_F(File, WholeFileReadsGiveZeroesForWhatTheyDoNotReach)
{
    const KCStFileRead file(Written("file", "abc"));
    KCStMemObj block("XXXXX", 5);
    file.SetCursor(2, eFromBeginning);
    EXPECT_EQ(file.ReadToKCStMemObj(block), eNoErr);
    EXPECT_EQ(Content(block), "c\0\0"s);

    std::string text = "12";
    file.SetCursor(1, eFromBeginning);
    EXPECT_EQ(file.ReadToStdString(text), eNoErr);
    EXPECT_EQ(text, "12bc\0"s);

    EXPECT_EQ(ReadTheWholeFile(file.GetFileRef(), block), eNoErr);
    EXPECT_EQ(Content(block), "abc");
}

TEST_F(File, WholeFileReadsOfNothingAndOfTooMuch)
{
    const KCStPath path = At("file");
    KCStMemObj block;
    EXPECT_EQ(ReadFileToKCStMemObj(path, block), eFMFileNotFound);
    EXPECT_EQ(WriteFileFromKCStMemObj(path, block), eNoErr);
    EXPECT_EQ(ReadFileToKCStMemObj(path, block), eNoErr);
    EXPECT_EQ(ReadTheWholeFile(KCStFileRead(path).GetFileRef(), block), eMemNewFailed);

    ASSERT_EQ(KCStFileWrite(path).SetFileSize((1ull << 32) + 1), eNoErr);
    std::string text;
    EXPECT_EQ(ReadFileToKCStMemObj(path, block), eFMFileSizeTooBig);
    EXPECT_EQ(ReadTheWholeFile(KCStFileRead(path).GetFileRef(), block), eFMFileSizeTooBig);
    EXPECT_EQ(KCStFileRead(path).ReadToStdString(text), eFMFileSizeTooBig);
}

TEST_F(File, AValueIsWrittenBackOnlyWhenItHasChanged)
{
    const KCStPath path = At("settings/value");
    EXPECT_EQ(KCStFileWithDefaultValue(path, "default").GetValue(), "default");
    EXPECT_FALSE(disk.Has("settings"));
    KCStFileWithDefaultValue(path, "default").SetValue(" two\nlines\n");
    EXPECT_EQ(KCStFileWithDefaultValue(path, "default").GetValue(), " two\nlines\n");
}

TEST_F(File, AnAtomicWriteCreatesOrReplacesAndLeavesNothingElse)
{
    EXPECT_EQ(WriteFileAtomically(Written("file", "older and longer"), "new"), eNoErr);
    EXPECT_EQ(WriteFileAtomically(At("a/b/file"), "deep"), eNoErr);
    EXPECT_EQ(disk.Read("a/b/file"), "deep");

    EXPECT_EQ(WriteFileAtomically(At("a"), "refused"), eGenericErr);
    EXPECT_EQ(WriteFileAtomically(At("file/below"), "refused"), eFMIsNotAFolder);
    EXPECT_EQ(WriteFileAtomically(KCStPath(), "refused"), eMemNullPointer);
    EXPECT_EQ(disk.Read("file"), "new");
    EXPECT_THAT(disk.Names(), ElementsAre("a", "file"));
}

TEST_F(File, AnAtomicWriteDoesNotReplaceAReadOnlyFile)
{
    const KCStPath path = Written("file", "old");
    MakeReadOnly("file");
    EXPECT_EQ(WriteFileAtomically(path, "new"), eGenericErr);
    EXPECT_EQ(disk.Read("file"), "old");
    EXPECT_THAT(disk.Names(), ElementsAre("file"));
}

} // namespace
} // namespace kvKalvoV9_9::FM
