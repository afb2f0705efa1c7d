#include "platform/module.h"

#include <windows.h>

namespace platform {

std::string ModuleFileName(ModuleHandle module)
{
    // A name that fills the buffer may have been cut, and the call does not say how much it needs.
    for (DWORD size = MAX_PATH;; size *= 2) {
        std::string name(size, '\0');
        name.resize(GetModuleFileNameA(static_cast<HMODULE>(module), name.data(), size));
        if (name.size() + 1 < size)
            return name;
    }
}

ModuleHandle ModuleAt(std::uintptr_t address)
{
    constexpr DWORD flags =
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    HMODULE module = nullptr;
    // Windows would take address 0 for a request for the executable.
    return address != 0 && GetModuleHandleExA(flags, reinterpret_cast<const char*>(address), &module)
               ? module
               : nullptr;
}

void ReleaseModule(ModuleHandle module)
{
    FreeLibrary(static_cast<HMODULE>(module));
}

} // namespace platform
