#include "foundation/heap.h"

#include "platform/heap.h"

#include <cstring>

namespace kvKalvoV9_9::Utils {

void* NewKTPtr(unsigned int size)
{
    return size == 0 ? nullptr : platform::AllocateBlock(size);
}

void* NewKTPtrClear(unsigned int size)
{
    return size == 0 ? nullptr : platform::AllocateZeroedBlock(size);
}

KTErr ResizeKTPtr(void*& block, unsigned int size)
{
    if (!block && size == 0)
        return eNoErr;
    void* resized = block ? platform::ReallocateBlock(block, size) : NewKTPtr(size);
    if (!resized)
        return eMemOutOfMemory;
    block = resized;
    return eNoErr;
}

void DisposeKTPtr(void*& block)
{
    if (block)
        platform::FreeBlock(block);
    block = nullptr;
}

KTErr DuplicateKTPtr(void* source, unsigned int size, void*& copy)
{
    copy = nullptr;
    if (!source || size == 0)
        return eNoErr;
    copy = NewKTPtr(size);
    if (!copy)
        return eMemNewFailed;
    std::memcpy(copy, source, size);
    return eNoErr;
}

} // namespace kvKalvoV9_9::Utils
