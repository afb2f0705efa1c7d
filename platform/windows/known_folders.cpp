#include "platform/known_folders.h"

#include "platform/windows/wide_name.h"

#include <windows.h>

#include <shlobj.h>
#include <userenv.h>

#include <cstdlib>
#include <memory>

// Asked in wide characters and converted by the rules of code_page.h: an ANSI call would put a look-alike
// in the place of a character that the file names' code page lacks, which names another folder.

namespace platform {
namespace {

// In the order of ShellFolder.
constexpr int kShellFolders[] = {CSIDL_SYSTEM,
                                 CSIDL_SYSTEMX86,
                                 CSIDL_COMMON_DESKTOPDIRECTORY,
                                 CSIDL_DESKTOPDIRECTORY,
                                 CSIDL_COMMON_APPDATA | CSIDL_FLAG_CREATE,
                                 CSIDL_APPDATA | CSIDL_FLAG_CREATE};

/// Empty when the code page cannot carry it.
std::string Narrow(std::wstring_view wide)
{
    std::string name;
    return NarrowName(wide, name) == kSuccess ? name : "";
}

} // namespace

std::string ShellFolderName(ShellFolder folder)
{
    // The call takes a buffer of this size, no other.
    wchar_t name[MAX_PATH];
    const int id = kShellFolders[static_cast<int>(folder)];
    return SHGetFolderPathW(nullptr, id, nullptr, SHGFP_TYPE_CURRENT, name) == S_OK ? Narrow(name) : "";
}

std::string TemporaryFolderName()
{
    // The size that it needs, and then the length; the folder may change in between.
    std::wstring name;
    for (DWORD size = GetTempPathW(0, nullptr); size > name.size();) {
        name.resize(size);
        size = GetTempPathW(size, name.data());
        if (size < name.size())
            return Narrow(name.substr(0, size));
    }
    return "";
}

std::string CurrentFolderName()
{
    const std::unique_ptr<wchar_t, decltype(&std::free)> name(_wgetcwd(nullptr, 0), &std::free);
    return name ? Narrow(name.get()) : "";
}

std::string SystemDriveName()
{
    const wchar_t* name = _wgetenv(L"SystemDrive");
    return name ? Narrow(name) : "";
}

std::string ExpandSystemVariables(const char* text)
{
    std::wstring wide;
    if (WideName(text, wide) != kSuccess)
        return "";
    // The call says neither how much it needs nor how much it wrote.
    for (std::wstring expanded(MAX_PATH, L'\0');; expanded.resize(2 * expanded.size())) {
        if (ExpandEnvironmentStringsForUserW(nullptr, wide.c_str(), expanded.data(),
                                             static_cast<DWORD>(expanded.size())))
            return Narrow(expanded.c_str());
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || expanded.size() > 32'767)
            return "";
    }
}

} // namespace platform
