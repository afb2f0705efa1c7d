#include "tests/support/console/trace.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace support {
namespace {

std::mutex mutex;
std::vector<std::string> lines;

void Record(const char* line)
{
    const std::scoped_lock lock(mutex);
    lines.push_back(line);
}

} // namespace

std::vector<std::string> TakeTrace()
{
    RedirectTrace(Record);
    const std::scoped_lock lock(mutex);
    return std::exchange(lines, {});
}

std::string Address(const void* pointer)
{
    char text[32];
    std::snprintf(text, sizeof text, "%p", pointer);
    return text;
}

} // namespace support
