// How much memory there is. Every result is eNoErr.
#pragma once

#include "foundation/errors.h"

#include <iosfwd>

namespace kvKalvoV9_9::Utils {

/// Of what the system can commit or, with virtualSpace, of this process's address space, whose last
/// 7 percent count as used.
KV_API KTErr GetNormalizedMemoryUsagePercent(double& percent, bool virtualSpace);

// In bytes.

KV_API KTErr GetPhysicalMemoryRawData(unsigned long long& total, unsigned long long& available,
                                      unsigned long long& used);
KV_API KTErr GetVirtualMemoryRawData(unsigned long long& total, unsigned long long& available,
                                     unsigned long long& used);

/// Writes one line about what is free.
KV_API std::ostream& ReportProcessMemory(std::ostream& out);

} // namespace kvKalvoV9_9::Utils
