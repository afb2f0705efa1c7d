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

} // namespace platform
