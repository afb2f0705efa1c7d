// The system's cryptographic random source.
#pragma once

#include "platform/error.h"

#include <cstddef>
#include <span>

namespace platform {

/// Fills `bytes` with numbers that nobody can foretell. A failure leaves them unspecified.
Error FillWithRandomBytes(std::span<std::byte> bytes);

} // namespace platform
