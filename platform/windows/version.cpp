#include "platform/version.h"

#include "platform/windows/last_error.h"

namespace platform {

std::uint32_t WindowsMajorVersion()
{
    OSVERSIONINFOA version{.dwOSVersionInfoSize = sizeof version};
    return GetVersionExA(&version) ? version.dwMajorVersion : 0;
}

std::uint32_t VersionInfoSize(const char* file)
{
    DWORD unused = 0;
    return GetFileVersionInfoSizeA(file, &unused);
}

Error ReadVersionInfo(const char* file, void* info, std::uint32_t size)
{
    return Outcome(GetFileVersionInfoA(file, 0, size, info));
}

Error FindVersionText(const void* info, const char* key, std::string_view& text)
{
    void* value = nullptr;
    UINT length = 0;
    // The query need not set the last error, and an older call's would mislead.
    SetLastError(ERROR_SUCCESS);
    if (!VerQueryValueA(info, key, &value, &length))
        return LastError();
    text = {static_cast<const char*>(value), length > 0 ? length - 1 : 0};
    return kSuccess;
}

} // namespace platform
