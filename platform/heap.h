// The process's default heap. Null means that it has no room.
#pragma once

#include <cstdint>

namespace platform {

void* AllocateBlock(std::uint32_t size);
void* AllocateZeroedBlock(std::uint32_t size);

/// A failure leaves the block as it was.
void* ReallocateBlock(void* block, std::uint32_t size);

void FreeBlock(void* block);

} // namespace platform
