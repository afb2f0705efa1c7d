#include "tests/doubles/debug_output.h"
#include "platform/debug_output.h"

namespace platform {

void WriteDebugOutput(const char* text)
{
    if (const auto sink = doubles::debugOutputSink.load())
        sink(text);
}

} // namespace platform
