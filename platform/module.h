// The executable and the libraries that are loaded into this process.
#pragma once

#include <string>

namespace platform {

using ModuleHandle = void*;

/// The full name of the module's file, however long. Empty when there is no such module.
std::string ModuleFileName(ModuleHandle module);

inline std::string HostExecutableFileName()
{
    return ModuleFileName(nullptr);
}

} // namespace platform
