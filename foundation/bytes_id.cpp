#include "foundation/bytes_id.h"

#include "foundation/base64.h"

#include <algorithm>

namespace kvKalvoV9_9 {

KC16BytesID::KC16BytesID(const char* bytes)
{
    std::copy_n(bytes, m_bytes.size(), m_bytes.begin());
}

std::string KC16BytesID::Encode() const
{
    std::string text;
    KCBase64::Encode(m_bytes.data(), static_cast<unsigned int>(m_bytes.size()), text);
    return text;
}

void KC16BytesID::Decode(const std::string& text)
{
    std::vector<unsigned char> bytes;
    KCBase64::Decode(text, bytes);
    bytes.resize(m_bytes.size());
    std::ranges::copy(bytes, m_bytes.begin());
}

} // namespace kvKalvoV9_9
