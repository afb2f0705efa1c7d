#include "foundation/system/memory_figures.h"

#include "foundation/detail/guarded.h"
#include "platform/memory_status.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace kvKalvoV9_9::Utils {
namespace {

using platform::MemoryFigures;

// The last of an address space is too scattered to be of use.
constexpr double kUnusablePercent = 7;

double FreePercent(MemoryFigures memory)
{
    return std::min(100.0, static_cast<double>(memory.available) * 100 / static_cast<double>(memory.total));
}

double UsablePercent(double free)
{
    const double unusable = std::min(kUnusablePercent, std::floor(free));
    return (free - unusable) / (100 - unusable) * 100;
}

double FreeMegabytes(MemoryFigures memory)
{
    return static_cast<double>(memory.available) / (1024 * 1024);
}

KTErr Split(MemoryFigures memory, unsigned long long& total, unsigned long long& available,
            unsigned long long& used)
{
    total = memory.total;
    available = memory.available;
    used = memory.total - memory.available;
    return eNoErr;
}

} // namespace

KTErr GetNormalizedMemoryUsagePercent(double& percent, bool virtualSpace)
{
    const auto status = platform::QueryMemoryStatus();
    percent =
        100 - (virtualSpace ? UsablePercent(FreePercent(status.addressSpace)) : FreePercent(status.pageFile));
    return eNoErr;
}

KTErr GetPhysicalMemoryRawData(unsigned long long& total, unsigned long long& available,
                               unsigned long long& used)
{
    return Split(platform::QueryMemoryStatus().physical, total, available, used);
}

KTErr GetVirtualMemoryRawData(unsigned long long& total, unsigned long long& available,
                              unsigned long long& used)
{
    return Split(platform::QueryMemoryStatus().addressSpace, total, available, used);
}

std::ostream& ReportProcessMemory(std::ostream& out)
{
    const auto status = platform::QueryMemoryStatus();
    Guarded([&] {
        out << "free memory: physical: " << FreeMegabytes(status.physical) << " MB; ";
        out << "paging file: " << FreeMegabytes(status.pageFile) << " MB; ";
        out << "virtual: " << FreeMegabytes(status.addressSpace) << " MB;" << std::endl;
    });
    return out;
}

} // namespace kvKalvoV9_9::Utils
