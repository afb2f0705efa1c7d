#include "tests/doubles/random.h"
#include "platform/random.h"

#include <random>

namespace platform {
namespace {

constexpr Error kGeneralFailure = 31;

} // namespace

Error FillWithRandomBytes(std::span<std::byte> bytes)
{
    if (doubles::randomDenied)
        return kGeneralFailure;
    std::random_device source;
    for (std::byte& byte : bytes)
        byte = static_cast<std::byte>(source());
    return kSuccess;
}

} // namespace platform
