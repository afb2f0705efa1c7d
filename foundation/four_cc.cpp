#include "foundation/four_cc.h"

namespace kvKalvoV9_9 {
namespace {

constexpr unsigned int kLength = 4;

constexpr unsigned int ShiftOf(unsigned int index)
{
    return 8 * (kLength - 1 - index);
}

bool IsAlphanumeric(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

unsigned char Next(unsigned char c)
{
    do
        c = c >= 127 ? ' ' : c + 1;
    while (!IsAlphanumeric(c));
    return c;
}

unsigned char Previous(unsigned char c)
{
    switch (c) {
    case '0': return 'z';
    case 'A': return '9';
    case 'a': return 'Z';
    default: return c - 1;
    }
}

} // namespace

KCFourCC KCFourCC::FromText(std::string_view text)
{
    std::uint32_t value = 0;
    unsigned int index = 0;
    for (const unsigned char c : text.substr(0, kLength))
        value |= std::uint32_t{c} << ShiftOf(index++);
    return value;
}

KCFixedString<4> KCFourCC::GetText() const
{
    // Built in place: copying a fixed string would stop at a zero byte.
    KCFixedString<kLength> text;
    for (unsigned int index = 0; index < kLength; ++index)
        text << static_cast<char>(m_value >> ShiftOf(index));
    return text;
}

KCFixedStringBase& operator<<(KCFixedStringBase& text, const KCFourCC& code)
{
    return text << code.GetText();
}

KCFourCC OffsetOSTypeAlphanumerically(KCFourCC code, int steps)
{
    for (unsigned int index = 0; index < kLength; ++index)
        code = OffsetOSTypeAlphanumerically(code, index, steps);
    return code;
}

KCFourCC OffsetOSTypeAlphanumerically(KCFourCC code, unsigned int index, int steps)
{
    if (index >= kLength)
        return code;

    const unsigned int shift = ShiftOf(index);
    auto c = static_cast<unsigned char>(code.GetValue() >> shift);
    for (; steps > 0; --steps)
        c = Next(c);
    for (; steps < 0; ++steps)
        c = Previous(c);
    return (code.GetValue() & ~(0xFFu << shift)) | std::uint32_t{c} << shift;
}

} // namespace kvKalvoV9_9
