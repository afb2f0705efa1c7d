#include "platform/memory_status.h"

#include <windows.h>

namespace platform {

MemoryStatus QueryMemoryStatus()
{
    MEMORYSTATUSEX status{.dwLength = sizeof status};
    GlobalMemoryStatusEx(&status);
    return {.physical = {status.ullTotalPhys, status.ullAvailPhys},
            .pageFile = {status.ullTotalPageFile, status.ullAvailPageFile},
            .addressSpace = {status.ullTotalVirtual, status.ullAvailVirtual}};
}

} // namespace platform
