#pragma once

#include <bit>

namespace Voxlane::protocol {

/// Of a field on the wire.
using byte_order = std::endian;

static_assert(byte_order::native == byte_order::little, "fields are copied as they lie in memory");

} // namespace Voxlane::protocol
