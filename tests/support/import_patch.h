// Windows only.
#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace support {

/// While it lives, one module's calls of an imported function go to a replacement.
/// The module must stay loaded that long.
class ImportPatch {
public:
    template <class Function>
    ImportPatch(HMODULE module, const std::string& name, Function* replacement)
        : m_base(reinterpret_cast<char*>(module))
    {
        const auto* headers = At<IMAGE_NT_HEADERS>(At<IMAGE_DOS_HEADER>(0)->e_lfanew);
        const DWORD imports =
            headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
        for (auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(imports); library->Name; ++library) {
            auto* slot = At<void*>(library->FirstThunk);
            for (auto* entry = At<ULONG_PTR>(library->OriginalFirstThunk); *entry; ++entry, ++slot)
                if (!IMAGE_SNAP_BY_ORDINAL(*entry) && name == At<char>(*entry + sizeof(WORD)))
                    m_replaced.emplace_back(slot, Exchange(slot, reinterpret_cast<void*>(replacement)));
        }
        if (m_replaced.empty())
            throw std::runtime_error("the module does not import " + name);
    }
    ImportPatch(const ImportPatch&) = delete;
    ImportPatch& operator=(const ImportPatch&) = delete;
    ~ImportPatch()
    {
        for (const auto& [slot, function] : m_replaced)
            Exchange(slot, function);
    }

private:
    template <class T>
    T* At(ULONG_PTR offset) const
    {
        return reinterpret_cast<T*>(m_base + offset);
    }

    static void* Exchange(void** slot, void* function)
    {
        DWORD protection = 0;
        VirtualProtect(slot, sizeof *slot, PAGE_EXECUTE_READWRITE, &protection);
        void* const replaced = InterlockedExchangePointer(slot, function);
        VirtualProtect(slot, sizeof *slot, protection, &protection);
        return replaced;
    }

    char* m_base;
    std::vector<std::pair<void**, void*>> m_replaced;
};

} // namespace support
