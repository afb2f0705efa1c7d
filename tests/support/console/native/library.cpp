// The checking builds link the library's sources, on top of the doubles.
#include "tests/doubles/debug_output.h"
#include "tests/support/console/exports.h"
#include "tests/support/console/trace.h"

namespace support {

const Exports rpx{
#define EXPORT(name) RPX##name,
#include "tests/support/console/exports.inc"
#undef EXPORT
};

void RedirectTrace(void (*sink)(const char*))
{
    doubles::debugOutputSink = sink;
}

} // namespace support
