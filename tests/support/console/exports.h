// The library as a console has it: the shipped DLL under Wine, the same sources linked in elsewhere.
#pragma once

#include "include/rpx.h"

namespace support {

struct Exports {
#define EXPORT(name) RPX##name##_t* name;
#include "tests/support/console/exports.inc"
#undef EXPORT
};

/// `rpx.GetRackName` is RPXGetRackName.
extern const Exports rpx;

} // namespace support
