#pragma once

#include <cstdint>

namespace platform {

/// In bytes.
struct MemoryFigures {
    std::uint64_t total = 0;
    std::uint64_t available = 0;
};

struct MemoryStatus {
    MemoryFigures physical;
    /// What can be committed: physical memory and the paging file together.
    MemoryFigures pageFile;
    /// This process's own.
    MemoryFigures addressSpace;
};

MemoryStatus QueryMemoryStatus();

} // namespace platform
