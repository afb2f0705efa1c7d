// Windows has no call that tells a module's reference count; it is read from the loader's own list.
#include "platform/module.h"

#include <windows.h>
#include <winternl.h>

namespace platform {
namespace {

// winternl.h hides the fields that are needed here.
struct LoaderData {
    ULONG length;
    BOOLEAN initialized;
    HANDLE subsystem;
    LIST_ENTRY inLoadOrder;
};

struct LoaderEntry {
    LIST_ENTRY inLoadOrder;
    LIST_ENTRY inMemoryOrder;
    LIST_ENTRY inInitializationOrder;
    void* base;
    void* entryPoint;
    ULONG imageSize;
    UNICODE_STRING fullName;
    UNICODE_STRING baseName;
    ULONG flags;
    SHORT loadCount;
    SHORT tlsIndex;
    LIST_ENTRY hashLinks;
    ULONG timeStamp;
};
static_assert(sizeof(LoaderEntry) == 72);

// Another thread may unload a module during the walk. So a link may lead to freed memory, which
// this read survives, or in a circle, which the limit ends.
constexpr int kMaxModules = 65'536;

template <class T>
bool Read(const void* address, T& value)
{
    return ReadProcessMemory(GetCurrentProcess(), address, &value, sizeof value, nullptr);
}

/// Null after a failure.
const LoaderData* FindLoaderData()
{
    const FARPROC address = GetProcAddress(GetModuleHandleA("Ntdll.dll"), "NtQueryInformationProcess");
    const auto query =
        reinterpret_cast<decltype(&NtQueryInformationProcess)>(reinterpret_cast<void*>(address));
    PROCESS_BASIC_INFORMATION process{};
    if (!query || query(GetCurrentProcess(), ProcessBasicInformation, &process, sizeof process, nullptr) < 0)
        return nullptr;
    const LoaderData* data = nullptr;
    return Read(&process.PebBaseAddress->Ldr, data) ? data : nullptr;
}

} // namespace

std::optional<std::int16_t> ModuleLoadCount(ModuleHandle module)
{
    const LoaderData* data = FindLoaderData();
    LoaderEntry entry{};
    if (!data || !Read(&data->inLoadOrder, entry.inLoadOrder))
        return std::nullopt;
    for (int visited = 0; visited < kMaxModules; ++visited) {
        const LIST_ENTRY* next = entry.inLoadOrder.Flink;
        if (next == &data->inLoadOrder || !Read(next, entry) || !entry.base)
            break;
        if (entry.base == module)
            return entry.loadCount;
    }
    return std::nullopt;
}

} // namespace platform
