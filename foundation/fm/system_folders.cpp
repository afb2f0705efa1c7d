#include "foundation/fm/system_folders.h"

#include "foundation/detail/guarded.h"
#include "foundation/system/version.h"
#include "platform/known_folders.h"

#include <algorithm>
#include <iterator>

namespace kvKalvoV9_9::FM {
namespace {

using platform::ShellFolder;

enum class Base { None, System, Desktop, AppData, UserAppData, Temporary, Current, Root };

struct SystemFolder {
    const char* name;
    Base base;
    const char* subPath = nullptr;
    /// From Vista on, this takes the place of the base and the sub-path.
    const char* publicFolder = nullptr;
};

// By KESystemFolders.
constexpr SystemFolder kFolders[] = {
    {"eSystemFolder", Base::System},
    {"eDesktopFolder", Base::Desktop},
    {"ePreferencesFolder", Base::AppData},
    {"eKalvoPreferencesFolder", Base::AppData, "Kalvo Audio/Preferences"},
    {"eTemporaryFolder", Base::Temporary},
    {"eTrashFolder", Base::None},
    {"eCurrentFolder", Base::Current},
    {"eRootFolder", Base::Root},
    {"eLibrariesFolder", Base::None},
    {"eAudioComponentsFolder", Base::None},
    {"eCacheFolder", Base::AppData},
    {"eKalvoCacheFolder", Base::AppData, "Kalvo Audio/Caches"},
    {"eAppDataFolder", Base::AppData},
    {"eKalvoAppDataFolder", Base::AppData, "Kalvo Audio"},
    {"eSharedUserDataFolder", Base::UserAppData, nullptr, "%public%"},
    {"eKalvoSharedUserDataFolder", Base::UserAppData, "Kalvo Audio", R"(%public%\Kalvo Audio)"},
    {"eKalvoScannerFolder", Base::AppData, "Kalvo Audio/Scanner"},
    {"eKalvoPreferencesFolder2", Base::AppData, "Kalvo Audio/Preferences"},
};
static_assert(std::size(kFolders) == eKalvoPreferencesFolder2 + 1);

constexpr SystemFolder kUnknownFolder = {"Unknown System Folder", Base::None};

constexpr const char* kIndicators[] = {"Applications", "Documentation", "Drivers",   "Licenses",
                                       "Plug-Ins",     "Presets",       "Praxitone", "Voxlane"};

const SystemFolder& Describe(KESystemFolders folder)
{
    return folder >= 0 && folder < std::ssize(kFolders) ? kFolders[folder] : kUnknownFolder;
}

std::string ByDomain(KEFoldersDomain domain, ShellFolder local, ShellFolder user)
{
    if (domain != eLocalDomain && domain != eUserDomain)
        return {};
    return platform::ShellFolderName(domain == eLocalDomain ? local : user);
}

// "C:" alone would mean the current folder on that drive.
std::string RootOf(std::string drive)
{
    return drive.ends_with(':') ? drive + '\\' : drive;
}

/// Empty when there is no such folder.
std::string BaseText(KEFoldersDomain domain, Base base)
{
    switch (base) {
    case Base::System: return platform::ShellFolderName(ShellFolder::System);
    case Base::Desktop: return ByDomain(domain, ShellFolder::CommonDesktop, ShellFolder::UserDesktop);
    case Base::AppData: return ByDomain(domain, ShellFolder::CommonAppData, ShellFolder::UserAppData);
    case Base::UserAppData: return platform::ShellFolderName(ShellFolder::UserAppData);
    case Base::Temporary: return platform::TemporaryFolderName();
    case Base::Current: return platform::CurrentFolderName();
    case Base::Root: return RootOf(platform::SystemDriveName());
    case Base::None: break;
    }
    return {};
}

KTErr ResolveSystemFolder(KEFoldersDomain domain, const SystemFolder& folder, KTPathType*& out)
{
    const std::string base = BaseText(domain, folder.base);
    if (base.empty())
        return eFMNoSuchSystemFolder;
    if (const KTErr error = CreatePathRefFromString(base.c_str(), out))
        return error;
    return CreatePathRef(out, folder.subPath, out);
}

} // namespace

KTErr CreateSystemFolderPathRef(KEFoldersDomain domain, KESystemFolders folder, KTPathType*& out)
{
    out = nullptr;
    return Guarded(eGenericErr, [&] {
        const SystemFolder& wanted = Describe(folder);
        if (wanted.publicFolder && Utils::IsVistaOrAbove())
            if (const auto text = platform::ExpandSystemVariables(wanted.publicFolder); !text.empty())
                return CreatePathRefFromString(text.c_str(), out);
        return ResolveSystemFolder(domain, wanted, out);
    });
}

const char* KEFoldersDomainName(KEFoldersDomain domain)
{
    switch (domain) {
    case eSystemDomain: return "eSystemDomain";
    case eLocalDomain: return "eLocalDomain";
    case eUserDomain: return "eUserDomain";
    }
    return "Unknown Folder Domain";
}

const char* KESystemFoldersName(KESystemFolders folder)
{
    return Describe(folder).name;
}

bool IsValidIndicator(const char* name)
{
    const KCFixedString<63> key = name;
    return std::ranges::any_of(kIndicators, [&](const char* indicator) { return key == indicator; });
}

KCStPath::KCStPath(KEFoldersDomain domain, KESystemFolders folder) : KCStPath()
{
    Record(CreateSystemFolderPathRef(domain, folder, m_ref));
}

} // namespace kvKalvoV9_9::FM
