// What only Windows has: drives, shares, the ANSI code page, 8.3 names and sharing modes.
#include "foundation/fm/file.h"
#include "foundation/fm/folders.h"
#include "foundation/mapped_file.h"
#include "platform/windows/handle.h"
#include "tests/fm/on_disk.h"

#include <cstring>

namespace kvKalvoV9_9::FM {
namespace {

class WindowsPath : public OnDisk {
protected:
    /// Creates the file with its folder, and finds it again by every way that leads to the system.
    static void ExpectUsable(const std::string& text)
    {
        // A failed ASSERT leaves only this function, and the test that called it goes on.
        ASSERT_EQ(WriteFileFromKCStMemObj(text.c_str(), {"abc", 3}), eNoErr);
        const KCStPath path = text.c_str();
        EXPECT_EQ(path.GetPathString(), text);
        EXPECT_EQ(path.GetFileSize(), 3u);
        EXPECT_EQ(Content(Utils::KCStFileReadMemObj(path)), "abc");

        void* iterator = nullptr;
        KTPathType* item = nullptr;
        // The first item has to be the file itself, so callers must name a folder that holds
        // nothing else.
        ASSERT_EQ(FindFirstFolderItem(KCStPath(path, "..").GetPathRef(), iterator, item), eNoErr);
        EXPECT_EQ(item, path);
        // The item and the iterator belong to the caller and are disposed of separately.
        DisposePathRef(item);
        DisposeFolderIterator(iterator);
    }
};

TEST_F(WindowsPath, TakesBothSeparatorsAndGivesBackslashes)
{
    // `..` can't climb above the root and stays in the text there. A drive without a separator, or
    // a separator without a drive, depends on a current folder and so gives no path.
    const std::pair<const char*, const char*> cases[] = {{R"(Q:/a\..\b/./c)", R"(Q:\b\c)"},
                                                         {R"(Q:\a\..)", R"(Q:\)"},
                                                         {R"(Q:\..\a)", R"(Q:\..\a)"},
                                                         {R"(Q:\a\.\..\b)", R"(Q:\b)"},
                                                         {"//server/share/a/../b", R"(\\server\share\b)"},
                                                         {R"(\\?\Q:\a)", R"(\\?\Q:\a)"},
                                                         {"Q:", ""},
                                                         {"Q:a", ""},
                                                         {R"(\a)", ""}};
    for (const auto& [text, native] : cases)
        EXPECT_EQ(KCStPath(text).GetPathString(), native) << text;
    // The colon is dropped from a joined part, so `y:z` becomes `yz`. The POSIX form writes the
    // drive as a first element.
    EXPECT_EQ(KCStPath(KCStPath(R"(Q:\x)"), "y:z").GetPosixPathString(), "/Q/x/yz");
    EXPECT_EQ(KCStPath(R"(Q:\x\ab)").GetRelativeDifference(KCStPath("Q:/x/abc/d")), "../abc/d");
    // No relative way leads from one drive to another, so the whole target is given, with forward
    // slashes.
    EXPECT_EQ(KCStPath(R"(Q:\x)").GetRelativeDifference(KCStPath(R"(R:\x\y)")), "R:/x/y");
    EXPECT_EQ(CreateFolder(KCStPath(R"(Q:\no\such\drive)")), eFMFileNotFound);
}

TEST_F(WindowsPath, IsInTheAnsiCodePage)
{
    // The bytes below stand for the expected letters only in this code page: 0xFC is U+00FC and
    // 0x80 is U+20AC.
    ASSERT_EQ(GetACP(), 1252u);
    ExpectUsable(disk.Path() + "\\B\xFChne\\\x80.xml");
    // Looks the names up in UTF-16. Reading them back through the same code page would not show a
    // wrong conversion, as it would be undone on the way.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(disk.Path()) / L"B\u00FChne" / L"\u20AC.xml"));
}

TEST_F(WindowsPath, MayLieOnAShare)
{
    // Wine finds a share in this folder of its prefix.
    const auto shares =
        std::filesystem::path(std::getenv("WINECONFIGDIR") + std::strlen(R"(\??\)")) / "dosdevices/unc";
    // Server and share must exist beforehand; `tonight` is left for the writing call to create.
    std::filesystem::create_directories(shares / "stagebox/shows");
    ExpectUsable(R"(\\stagebox\shows\tonight\a.xml)");
    EXPECT_EQ(CreateFolder(KCStPath(R"(\\nobody\shows\tonight)")), eFMFileNotFound);
    // The share lies outside the test's own folder, so it has to be removed here.
    std::filesystem::remove_all(shares / "stagebox");
}

TEST_F(WindowsPath, HasItsShortNamesWrittenOutAndKeepsItsCase)
{
    const KCStPath path = Written("a long name.session", "abc");
    char shortName[MAX_PATH]{};
    GetShortPathNameA(path.GetPathString().c_str(), shortName, sizeof shortName);
    // The name is too long for 8.3 and has blanks, so its short form must differ, or the next
    // check would prove nothing.
    ASSERT_NE(path.GetPathString(), shortName);
    EXPECT_EQ(KCStPath(shortName), path);

    const KCStPath capitals(path, "../A LONG NAME.SESSION");
    EXPECT_NE(capitals, path);
    EXPECT_TRUE(IsSameFile(capitals.GetPathRef(), path.GetPathRef()));
    // Both names lead to one file. Truncating the target before the copy would empty the source,
    // so the call must fail and the three bytes must stay.
    EXPECT_NE(DuplicateFile(path, capitals, eCreateOrTruncate), eNoErr);
    EXPECT_EQ(path.GetFileSize(), 3u);
}

TEST_F(WindowsPath, TellsAWriteTimeBeyond2038)
{
    constexpr long long year2040 = 2'208'988'800;
    // A FILETIME counts units of 100 nanoseconds from 1601, which is 11'644'473'600 seconds before
    // 1970. The sum needs 64 bits and is split into two halves below.
    constexpr long long ticks = (year2040 + 11'644'473'600) * 10'000'000;
    const FILETIME time{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
    // The temporary file object lives to the end of this statement, so the file is closed before
    // its time is read.
    ASSERT_TRUE(SetFileTime(KCStFileWrite(Written("file", "")).GetFileRef(), nullptr, nullptr, &time));
    EXPECT_EQ(At("file").GetFileLastWriteTime(), year2040);
}

TEST_F(WindowsPath, AnOpenFileAdmitsOtherReadersOnlyAsItsPermissionSays)
{
    const KCStPath path = Written("file", "");
    // This open shares reading and writing itself, so when it fails, the cause is what the other
    // holder does not share.
    const auto readable = [&] {
        return bool(platform::Handle(CreateFileA(path.GetPathString().c_str(), GENERIC_READ,
                                                 FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                                 0, nullptr)));
    };
    // Reading and writing shuts out readers when the file is opened but admits them when it is
    // created; writing alone shuts them out both times.
    const std::tuple<KEPermitions, bool, bool> cases[] = {
        {eReadOnly, true, true}, {eWriteOnly, false, false}, {eReadWrite, false, true}};
    for (const auto& [permission, whenOpened, whenCreated] : cases) {
        KTOpenFileType* file = nullptr;
        ASSERT_EQ(FM::OpenFile(path.GetPathRef(), permission, file), eNoErr);
        EXPECT_EQ(readable(), whenOpened);
        // Closed before the file is opened again, or the two sharing modes would get in each
        // other's way.
        CloseFile(file);
        const KCStFileCreate created(path, eOpenOrCreate, permission, kDefaultFileMode);
        EXPECT_EQ(readable(), whenCreated);
        // Even a holder that only reads keeps the path from counting as writable.
        EXPECT_FALSE(path.IsWritable());
    }
}

} // namespace
} // namespace kvKalvoV9_9::FM
