#include "remotecontrol/debug_trace.h"

#include "platform/debug_output.h"

#include <cstdarg>
#include <cstdio>

void DebugTrace(const char* format, ...)
{
    char line[1024];
    std::va_list arguments;
    va_start(arguments, format);
    const int length = std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    if (length >= 0)
        platform::WriteDebugOutput(line);
}
