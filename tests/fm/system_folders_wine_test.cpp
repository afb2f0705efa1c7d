/*
 * Asks Windows for its special folders, drives and temporary files and compares the answers with
 * what the environment variables say. Where the running system can't give the answer wanted, such
 * as an old Windows version, a folder that is absent or a drive without a medium, an ImportPatch
 * puts a function from here in place of the system's among the executable's imports while the
 * patch is in scope. Such a function needs the exact signature of the one it replaces.
 */
#include "foundation/fm/cache_path.h"
#include "foundation/fm/devices.h"
#include "foundation/fm/folders.h"
#include "foundation/fm/open_file.h"
#include "foundation/fm/system_folders.h"
#include "foundation/fm/temp_file.h"
#include "foundation/system/version.h"
#include "tests/fm/on_disk.h"
#include "tests/support/import_patch.h"

namespace kvKalvoV9_9::FM {
namespace {

using support::ImportPatch;

// The text goes through the same constructor as the paths under test, so separators and `/.` come
// out alike. An empty text gives a path without text, which is how a missing folder is compared.
KCStPath Expanded(const std::string& text)
{
    char expanded[MAX_PATH];
    ExpandEnvironmentStringsA(text.c_str(), expanded, sizeof expanded);
    return expanded;
}

// The version is a template argument because the patch needs a plain function, which can't capture
// one. Only the major number is written.
template <DWORD major>
BOOL WINAPI WindowsVersion(OSVERSIONINFOA* version)
{
    version->dwMajorVersion = major;
    return TRUE;
}

HRESULT WINAPI NoShellFolder(HWND, int, HANDLE, DWORD, wchar_t*)
{
    // S_FALSE passes the SUCCEEDED macro though no folder was delivered, so a caller that tests
    // only for failure would go on with an unset buffer.
    return S_FALSE;
}

TEST(SystemFolder, IsWhereWindowsHasItInEachDomain)
{
    using Places = std::array<std::string, 3>; // by domain; empty where there is none
    const auto everywhere = [](const std::string& place) { return Places{place, place, place}; };
    const auto appData = [](const std::string& below) {
        return Places{"", "%ProgramData%" + below, "%APPDATA%" + below};
    };
    // The row number is the enumerator's value, so the rows must keep the order of the
    // enumeration. The last row, number 18, is the first value past its end.
    const std::pair<const char*, Places> byValue[] = {
        {"eSystemFolder", everywhere("%windir%/system32")},
        {"eDesktopFolder", {"", "%PUBLIC%/Desktop", "%USERPROFILE%/Desktop"}},
        {"ePreferencesFolder", appData("")},
        {"eKalvoPreferencesFolder", appData("/Kalvo Audio/Preferences")},
        {"eTemporaryFolder", everywhere("%TMP%/")},
        {"eTrashFolder", {}},
        {"eCurrentFolder", everywhere(std::filesystem::current_path().string())},
        {"eRootFolder", everywhere("C:/")},
        {"eLibrariesFolder", {}},
        {"eAudioComponentsFolder", {}},
        {"eCacheFolder", appData("")},
        {"eKalvoCacheFolder", appData("/Kalvo Audio/Caches")},
        {"eAppDataFolder", appData("")},
        {"eKalvoAppDataFolder", appData("/Kalvo Audio")},
        {"eSharedUserDataFolder", everywhere("%PUBLIC%")},
        {"eKalvoSharedUserDataFolder", everywhere("%PUBLIC%/Kalvo Audio")},
        {"eKalvoScannerFolder", appData("/Kalvo Audio/Scanner")},
        {"eKalvoPreferencesFolder2", appData("/Kalvo Audio/Preferences")},
        {"Unknown System Folder", {}}};
    for (int value = 0; const auto& [name, places] : byValue) {
        const KESystemFolders folder{value++};
        EXPECT_STREQ(KESystemFoldersName(folder), name);
        for (const auto domain : {eSystemDomain, eLocalDomain, eUserDomain}) {
            SCOPED_TRACE(testing::Message() << name << " in " << KEFoldersDomainName(domain));
            const KCStPath path(domain, folder);
            // The domain serves as index into the three places: system, local, user. An empty
            // place stands for the error, not for an empty path.
            EXPECT_EQ(path.GetError(), places[domain].empty() ? eFMNoSuchSystemFolder : eNoErr);
            EXPECT_EQ(path.GetPathString(), Expanded(places[domain]).GetPathString());
        }
    }
    // Values below and above the enumerations must be refused before they can index a table.
    EXPECT_EQ(KCStPath(eUserDomain, KESystemFolders{-1}).GetError(), eFMNoSuchSystemFolder);
    EXPECT_EQ(KCStPath(KEFoldersDomain{3}, eAppDataFolder).GetError(), eFMNoSuchSystemFolder);
    EXPECT_STREQ(KEFoldersDomainName(KEFoldersDomain{3}), "Unknown Folder Domain");
}

TEST(SystemFolder, ForSharedDataIsTheUsersOwnBeforeVista)
{
    {
        // Version 10 is above Vista without being Vista. The inner scope ends this patch before
        // the next one replaces the same import.
        const ImportPatch patch(GetModuleHandleA(nullptr), "GetVersionExA", WindowsVersion<10>);
        EXPECT_TRUE(Utils::IsVistaOrAbove() && !Utils::IsVista());
    }
    const ImportPatch patch(GetModuleHandleA(nullptr), "GetVersionExA", WindowsVersion<5>);
    // Before Vista all shared data goes to the user's own folder, even when the system's domain is
    // asked for.
    EXPECT_EQ(KCStPath(eSystemDomain, eSharedUserDataFolder), Expanded("%APPDATA%"));
    EXPECT_EQ(KCStPath(eLocalDomain, eKalvoSharedUserDataFolder), Expanded("%APPDATA%/Kalvo Audio"));
}

TEST(SystemFolder, KeysAreComparedExactly)
{
    EXPECT_TRUE(IsValidIndicator("Praxitone"));
    // A different case, a longer name with the right beginning, an empty name and null are all
    // refused.
    for (const char* name : std::initializer_list<const char*>{"praxitone", "Praxitone2", "", nullptr})
        EXPECT_FALSE(IsValidIndicator(name));
}

TEST(CachePath, MirrorsItsSourceOrIsNoPath)
{
    const KCStPath source = R"(D:\shows\a.xml)";
    const KCStCachePath mirror(source);
    // The drive `D:` becomes the folder `D` below the caches. Making a cache path from a cache
    // path copies it and does not mirror it a second time.
    EXPECT_EQ(KCStCachePath(mirror), Expanded("%APPDATA%/Kalvo Audio/Caches/D/shows/a.xml"));
    EXPECT_EQ(KCStCachePath(KCStPath()).GetError(), eFMIllegalPathRef);
    // The source has 1015 characters and is still a path, or the error would be eFMIllegalPathRef;
    // only the longer cache folder in front makes it too long.
    EXPECT_EQ(KCStCachePath(KCStPath(source, std::string(1000, 'x').c_str())).GetError(), eFMPathTooLong);

    const ImportPatch patch(GetModuleHandleA(nullptr), "SHGetFolderPathW", NoShellFolder);
    const KCStCachePath failed(source);
    EXPECT_EQ(failed.GetError(), eFMNoSuchSystemFolder);
    EXPECT_EQ(failed.GetPathRef(), nullptr);
}

using TempFile = OnDisk;

TEST_F(TempFile, IsNewAndOpenForReadingAndWriting)
{
    KTOpenFileType* file = nullptr;
    KTPathType* ref = nullptr;
    KCStPath path;
    // The folder `new` does not exist yet, so the call has to create it as well.
    ASSERT_EQ(CreateTempFile(At("new").GetPathRef(), file, ref), eNoErr);
    path.TakeOver(ref);
    EXPECT_THAT(At(".").GetRelativeDifference(path).c_str(), testing::MatchesRegex(R"(new/KS\w+\.tmp)"));
    unsigned long long done = 0;
    Utils::KCStMemObj block;
    EXPECT_EQ(WriteToFile(file, "abc", 3, done), eNoErr);
    EXPECT_EQ(ReadTheWholeFile(file, block), eNoErr);
    CloseFile(file);

    ASSERT_EQ(CreateTempFile(file, ref), eNoErr);
    // The first reference already belongs to `path`, so `ref` could be overwritten by the call
    // above; now `path` lets go of the first and holds the second.
    path.TakeOver(ref);
    CloseFile(file);
    EXPECT_EQ(KCStPath(path, ".."), Expanded("%TMP%"));
    // This file lies in the system's temporary folder, which the fixture does not clear away.
    EXPECT_EQ(DeleteFileSystemObject(path), eNoErr);

    EXPECT_EQ(CreateTempFile(Written("file", "").GetPathRef(), file, ref), eFMIsNotAFolder);
    // Until this call `ref` still held the address that `path` had taken over. Null shows that a
    // failure resets it, so nobody disposes of it twice.
    EXPECT_EQ(ref, nullptr);
}

TEST_F(TempFile, IsMadeOnlyInAFolderThatLeavesRoomForItsName)
{
    // Windows takes a folder of 246 characters at most, whose name with the file's fits MAX_PATH.
    KCStPath folder = At(".");
    folder.Append(std::string(MAX_PATH - 14 - folder.GetPathString().length(), 'f').c_str());
    // An empty extra leaves the folder as it is. A separator and `g` make it two characters
    // longer, which is already too much, and `g/h` would need two new folders.
    for (const auto& [extra, made] : {std::pair{"", true}, {"g", false}, {"g/h", false}}) {
        const KCStPath in(folder, extra);
        SCOPED_TRACE(in.GetPathString().length());
        KTOpenFileType* file = nullptr;
        KTPathType* ref = nullptr;
        EXPECT_EQ(CreateTempFile(in.GetPathRef(), file, ref) == eNoErr, made);
        EXPECT_EQ(ref != nullptr, made);
        CloseFile(file);
        DisposePathRef(ref);
    }
    const auto files = std::ranges::count_if(std::filesystem::recursive_directory_iterator(disk.Path()),
                                             [](const auto& item) { return item.is_regular_file(); });
    // Only the first round may leave a file; a refused one must not leave a stray one behind.
    EXPECT_EQ(files, 1);
}

BOOL WINAPI EmptyCardReader(const char*, char*, DWORD, DWORD*, DWORD*, DWORD*, char*, DWORD)
{
    // Checked inside the call, because the mode matters only while Windows is reading the drive.
    EXPECT_TRUE(GetThreadErrorMode() & SEM_FAILCRITICALERRORS) << "Windows would ask for a disk, and wait";
    return FALSE;
}

TEST(Drives, OneWithoutAMediumAsksTheUserNothing)
{
    const ImportPatch patch(GetModuleHandleA(nullptr), "GetVolumeInformationA", EmptyCardReader);
    const DWORD hostsMode = GetThreadErrorMode();
    KCDevice device;
    EXPECT_EQ(GetBootDevice(device), eFMNoSuchVolume);
    // The mode belongs to the host's thread, so it has to be put back even when the drive can't be
    // read.
    EXPECT_EQ(GetThreadErrorMode(), hostsMode);
}

TEST(Drives, TheRealOnesIncludeTheBootDrive)
{
    KCDevice device;
    ASSERT_EQ(GetBootDevice(device), eNoErr);
    EXPECT_EQ(device.Path().GetPathString(), R"(C:\)");
    EXPECT_NE(device.FriendlyName(), "");
    EXPECT_TRUE(device.IsWritable());

    KTDeviceIterator* iterator = nullptr;
    KTErr error = FindFirstDevice(iterator, device);
    while (error == eNoErr)
        error = FindNextDevice(iterator, device);
    // The loop stops at any error; only this one means that the drives were gone through to the
    // end.
    EXPECT_EQ(error, eFMNoSuchVolume);
    DisposeDeviceIterator(iterator);
}

} // namespace
} // namespace kvKalvoV9_9::FM
