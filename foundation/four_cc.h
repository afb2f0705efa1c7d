#pragma once

#include "foundation/fixed_string.h"

#include <cstdint>
#include <string_view>

namespace kvKalvoV9_9 {

/// Four characters in one word, the first in the most significant byte: "ABCD" is 0x41424344.
class KV_API KCFourCC {
public:
    constexpr KCFourCC(std::uint32_t value = 0) : m_value(value) {}
    /// The text's first four characters; a shorter one is filled with zero bytes.
    static KCFourCC FromText(std::string_view text);

    constexpr std::uint32_t GetValue() const { return m_value; }
    /// Always four characters, zero bytes included.
    KCFixedString<4> GetText() const;

    bool operator==(const KCFourCC&) const = default;

private:
    std::uint32_t m_value;
};

/// Appends the characters up to the first zero byte.
KV_API KCFixedStringBase& operator<<(KCFixedStringBase& text, const KCFourCC& code);

/// Steps each character through 0-9, A-Z, a-z and round again, without carry; backward when negative.
KV_API KCFourCC OffsetOSTypeAlphanumerically(KCFourCC code, int steps);
/// Steps only the character at `index`, 0 to 3.
KV_API KCFourCC OffsetOSTypeAlphanumerically(KCFourCC code, unsigned int index, int steps);

} // namespace kvKalvoV9_9
