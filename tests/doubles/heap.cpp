#include "tests/doubles/heap.h"
#include "platform/heap.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

void* AllocateBlock(std::uint32_t size)
{
    return ReallocateBlock(nullptr, size);
}

void* AllocateZeroedBlock(std::uint32_t size)
{
    return size > doubles::largestBlock ? nullptr : std::calloc(size, 1);
}

// Unlike realloc, Windows keeps a block that shrinks to nothing.
void* ReallocateBlock(void* block, std::uint32_t size)
{
    return size > doubles::largestBlock ? nullptr : std::realloc(block, std::max(size, 1u));
}

void FreeBlock(void* block)
{
    std::free(block);
}

} // namespace platform
