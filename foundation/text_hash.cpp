#include "foundation/text_hash.h"

#include <cstdint>

namespace kvKalvoV9_9::Utils {

// Not std::collate or std::hash: callers store the value, and those differ between compilers.
void GetHashFromString(const KCFixedString<127>& text, int& hash)
{
    constexpr std::uint32_t offsetBasis = 2'166'136'261;
    constexpr std::uint32_t prime = 16'777'619;

    std::uint32_t value = offsetBasis;
    for (const unsigned char byte : text)
        value = (value ^ byte) * prime;
    hash = static_cast<int>(value);
}

} // namespace kvKalvoV9_9::Utils
