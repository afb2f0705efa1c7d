// Small value types that only the XML library deals in.
#pragma once

#include "foundation/fixed_string.h"

#include <cstdint>

namespace kvKalvoV9_9 {

template <unsigned int First, unsigned int Second>
struct KCFixedStringPair {
    KCFixedString<First> first;
    KCFixedString<Second> second;
};

struct KCRGBAColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const KCRGBAColor&) const = default;
};

/// One word of flags.
template <class T>
struct TBitVector {
    T flags{};

    bool operator==(const TBitVector&) const = default;
};

} // namespace kvKalvoV9_9
