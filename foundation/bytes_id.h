#pragma once

#include "foundation/export.h"

#include <array>
#include <string>

namespace kvKalvoV9_9 {

/// An identifier of 16 raw bytes. All zero, the default, means that none is set.
class KV_API KC16BytesID {
public:
    KC16BytesID() = default;
    /// Copies 16 bytes, whatever they are.
    explicit KC16BytesID(const char* bytes);

    KV_INLINE_API bool operator==(const KC16BytesID& other) const { return m_bytes == other.m_bytes; }
    KV_INLINE_API bool operator<(const KC16BytesID& other) const { return m_bytes < other.m_bytes; }

    KV_INLINE_API bool IsDefault() const { return *this == KC16BytesID(); }
    KV_INLINE_API void clear() { m_bytes = {}; }
    KV_INLINE_API const char* getRawID() const { return reinterpret_cast<const char*>(m_bytes.data()); }

    /// 24 characters of Base64.
    std::string Encode() const;
    /// Bytes that the text does not give are zero.
    void Decode(const std::string& text);

private:
    std::array<unsigned char, 16> m_bytes{};
};

} // namespace kvKalvoV9_9
