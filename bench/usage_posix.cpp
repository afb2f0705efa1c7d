/*
 * Reads the process's own processor time and heap use from the C library, and passes trace lines
 * on at no cost.
 */
#include "bench/usage.h"

#include <malloc.h>

#include <ctime>

namespace bench {

std::chrono::microseconds ProcessorTime()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    // The nanoseconds are cut to whole microseconds: 1999 become 1.
    return std::chrono::seconds(time.tv_sec) +
           std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::nanoseconds(time.tv_nsec));
}

std::int64_t HeapInUse()
{
    return static_cast<std::int64_t>(mallinfo2().uordblks);
}

void PassOnTraceLine(const char*) {}

} // namespace bench
