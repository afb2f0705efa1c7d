#include "bench/usage.h"

#include "platform/debug_output.h"
#include "tests/support/process_census.h"

namespace bench {

std::chrono::microseconds ProcessorTime()
{
    FILETIME created, ended, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    const auto ticks = [](FILETIME time) {
        return (static_cast<std::int64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    constexpr int kTicksPerMicrosecond = 10;
    return std::chrono::microseconds((ticks(kernel) + ticks(user)) / kTicksPerMicrosecond);
}

std::int64_t HeapInUse()
{
    support::Census census;
    support::CountHeaps(census);
    return census.heapBytes;
}

void PassOnTraceLine(const char* line)
{
    platform::WriteDebugOutput(line);
}

} // namespace bench
