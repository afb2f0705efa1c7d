// Blocks on the process's heap. Null means no block.
#pragma once

#include "foundation/errors.h"

namespace kvKalvoV9_9::Utils {

/// Null for size 0, and when the heap has no room.
KV_API void* NewKTPtr(unsigned int size);
KV_API void* NewKTPtrClear(unsigned int size);

/// Allocates where there is no block yet. After eMemOutOfMemory the block is as it was.
KV_API KTErr ResizeKTPtr(void*& block, unsigned int size);

KV_API void DisposeKTPtr(void*& block);

/// The copy is null when there is nothing to copy, and after eMemNewFailed.
KV_API KTErr DuplicateKTPtr(void* source, unsigned int size, void*& copy);

} // namespace kvKalvoV9_9::Utils
