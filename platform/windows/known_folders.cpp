#include "platform/known_folders.h"

#include <windows.h>

#include <direct.h>
#include <shlobj.h>
#include <userenv.h>

#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// In the order of ShellFolder.
constexpr int kShellFolders[] = {CSIDL_SYSTEM,
                                 CSIDL_SYSTEMX86,
                                 CSIDL_COMMON_DESKTOPDIRECTORY,
                                 CSIDL_DESKTOPDIRECTORY,
                                 CSIDL_COMMON_APPDATA | CSIDL_FLAG_CREATE,
                                 CSIDL_APPDATA | CSIDL_FLAG_CREATE};

} // namespace

std::string ShellFolderName(ShellFolder folder)
{
    char name[MAX_PATH];
    const int id = kShellFolders[static_cast<int>(folder)];
    return SHGetFolderPathA(nullptr, id, nullptr, SHGFP_TYPE_CURRENT, name) == S_OK ? name : "";
}

std::string TemporaryFolderName()
{
    char name[MAX_PATH];
    const DWORD length = GetTempPathA(sizeof name, name);
    return {name, length < sizeof name ? length : 0};
}

std::string CurrentFolderName()
{
    char name[MAX_PATH];
    return _getcwd(name, sizeof name) ? name : "";
}

std::string SystemDriveName()
{
    const char* name = std::getenv("SystemDrive");
    return name && std::strlen(name) < MAX_PATH ? name : "";
}

std::string ExpandSystemVariables(const char* text)
{
    char expanded[MAX_PATH]{};
    return ExpandEnvironmentStringsForUserA(nullptr, text, expanded, sizeof expanded) ? expanded : "";
}

} // namespace platform
