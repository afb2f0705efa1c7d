#include "platform/heap.h"

#include <windows.h>

namespace platform {

void* AllocateBlock(std::uint32_t size)
{
    return HeapAlloc(GetProcessHeap(), 0, size);
}

void* AllocateZeroedBlock(std::uint32_t size)
{
    return HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY, size);
}

void* ReallocateBlock(void* block, std::uint32_t size)
{
    return HeapReAlloc(GetProcessHeap(), 0, block, size);
}

void FreeBlock(void* block)
{
    HeapFree(GetProcessHeap(), 0, block);
}

} // namespace platform
