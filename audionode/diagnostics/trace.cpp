#include "audionode/diagnostics/trace.h"

#include <cstdarg>
#include <cstdio>

namespace Voxlane {

void trace_printf(bool enabled, const char* format, ...)
{
    if (!enabled)
        return;
    std::va_list arguments;
    va_start(arguments, format);
    std::vprintf(format, arguments);
    va_end(arguments);
}

} // namespace Voxlane
