// The file manager's references and enumerations. No function of the file manager throws or locks.
#pragma once

#include <cstdint>

namespace kvKalvoV9_9::FM {

/// A path. Whoever receives a new reference releases it with DisposePathRef.
struct KTPathType;

/// An open file. Whoever opens one releases it with CloseFile.
struct KTOpenFileType;

/// No path's text is longer: what would be gives eFMPathTooLong.
inline constexpr unsigned int kMaxPathLength = 1023;
inline constexpr unsigned int kMaxNameLength = 255;

/// Any other value asks for no access at all.
enum KEPermitions : std::int32_t { eReadOnly, eWriteOnly, eReadWrite };

enum KECreateFlags : std::int32_t { eOpenOrCreate, eCreateNewOnly, eCreateOrTruncate };

enum KEPositionMode : std::int32_t { eFromBeginning, eFromCurrent, eFromEnd };

/// The POSIX mode of a new file. Windows has no use for it.
inline constexpr unsigned short kDefaultFileMode = 0644;

enum KEFoldersDomain : std::int32_t {
    eSystemDomain, ///< the operating system's own
    eLocalDomain,  ///< shared by all users
    eUserDomain,   ///< the current user's
};

enum KESystemFolders : std::int32_t {
    eSystemFolder,
    eDesktopFolder,
    ePreferencesFolder,
    eKalvoPreferencesFolder,
    eTemporaryFolder,
    eTrashFolder,
    eCurrentFolder,
    eRootFolder,
    eLibrariesFolder,
    eAudioComponentsFolder,
    eCacheFolder,
    eKalvoCacheFolder,
    eAppDataFolder,
    eKalvoAppDataFolder,
    eSharedUserDataFolder,
    eKalvoSharedUserDataFolder,
    eKalvoScannerFolder,
    eKalvoPreferencesFolder2,
};

} // namespace kvKalvoV9_9::FM
