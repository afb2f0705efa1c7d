// The executable and the libraries that are loaded into this process.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

using ModuleHandle = void*;

/// The full name of the module's file, however long. Empty when there is no such module.
std::string ModuleFileName(ModuleHandle module);

inline std::string HostExecutableFileName()
{
    return ModuleFileName(nullptr);
}

/// Null when no module holds the address. It takes no reference.
ModuleHandle ModuleAt(std::uintptr_t address);

void ReleaseModule(ModuleHandle module);

/// Nothing when the loader does not list the module.
std::optional<std::int16_t> ModuleLoadCount(ModuleHandle module);

} // namespace platform
