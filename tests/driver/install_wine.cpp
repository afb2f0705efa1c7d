// On Windows the stand-in takes over a module's imports, and passes on the calls that are not for it.
#include "tests/driver/stand_in_driver.h"
#include "tests/support/import_patch.h"

#include <atomic>

namespace support {
namespace {

std::atomic<StandInDriver*> installed;

/// Looked up afresh, because this program's own imports may be the patched ones.
template <class Function>
Function* Real(const char* name)
{
    const FARPROC address = GetProcAddress(GetModuleHandleA("kernel32.dll"), name);
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(address));
}

// The stand-in's handles lie far above any of the system's.
constexpr ULONG_PTR kHandleTag = 0x7D000000;
constexpr ULONG_PTR kNumberMask = 0x00FFFFFF;

unsigned DeviceNumber(HANDLE handle)
{
    const auto value = reinterpret_cast<ULONG_PTR>(handle);
    return (value & ~kNumberMask) == kHandleTag ? value & kNumberMask : 0;
}

HANDLE WINAPI OnCreateFile(LPCSTR name, DWORD access, DWORD sharing, LPSECURITY_ATTRIBUTES security,
                           DWORD creation, DWORD attributes, HANDLE pattern)
{
    const bool asADevice = access == (GENERIC_READ | GENERIC_WRITE) &&
                           sharing == (FILE_SHARE_READ | FILE_SHARE_WRITE) && creation == OPEN_EXISTING &&
                           attributes == FILE_ATTRIBUTE_NORMAL;
    if (const unsigned device = asADevice ? installed.load()->Open(name) : 0)
        return reinterpret_cast<HANDLE>(kHandleTag | device);
    return Real<decltype(CreateFileA)>("CreateFileA")(name, access, sharing, security, creation, attributes,
                                                      pattern);
}

BOOL WINAPI OnControl(HANDLE handle, DWORD code, void* input, DWORD inputSize, void* output, DWORD outputSize,
                      DWORD* returned, OVERLAPPED* overlapped)
{
    const unsigned device = DeviceNumber(handle);
    if (!device)
        return Real<decltype(DeviceIoControl)>("DeviceIoControl")(handle, code, input, inputSize, output,
                                                                  outputSize, returned, overlapped);
    const bool done = installed.load()->Control(device, code, {static_cast<std::byte*>(input), inputSize},
                                                {static_cast<std::byte*>(output), outputSize});
    *returned = done ? outputSize : 0;
    SetLastError(done ? ERROR_SUCCESS : ERROR_GEN_FAILURE);
    return done;
}

BOOL WINAPI OnClose(HANDLE handle)
{
    const unsigned device = DeviceNumber(handle);
    if (!device)
        return Real<decltype(CloseHandle)>("CloseHandle")(handle);
    installed.load()->Close(device);
    return TRUE;
}

struct Installation {
    explicit Installation(HMODULE module)
        : close(module, "CloseHandle", OnClose), control(module, "DeviceIoControl", OnControl),
          create(module, "CreateFileA", OnCreateFile)
    {
    }

    ImportPatch close, control, create;
};

} // namespace

std::shared_ptr<void> StandInDriver::Install(StandInDriver& driver, void* module)
{
    installed = &driver;
    return std::make_shared<Installation>(module ? static_cast<HMODULE>(module) : GetModuleHandleA(nullptr));
}

} // namespace support
