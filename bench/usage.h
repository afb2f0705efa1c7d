// What the measuring process itself spends, where the two systems count it differently.
#pragma once

#include <chrono>
#include <cstdint>

namespace bench {

/// The processor time of this process, on all its threads.
std::chrono::microseconds ProcessorTime();

/// The bytes of the heap blocks in use.
std::int64_t HeapInUse();

/// What the library's trace costs when nobody is listening: the debug channel under Windows, where
/// the line was taken from the DLL's own call of it, and nothing on the checking build's double.
void PassOnTraceLine(const char* line);

} // namespace bench
