#include "audionode/protocol/packetizer.h"

namespace Voxlane::protocol {

void packetizer_type::write_field(const void* source, std::size_t source_size, std::size_t wire_size,
                                  byte_order order)
{
    const auto* bytes = static_cast<const std::uint8_t*>(source);
    for (std::size_t i = 0; i < wire_size; ++i) {
        const std::size_t significance = order == byte_order::little ? i : wire_size - 1 - i;
        put(significance < source_size ? bytes[significance] : 0);
    }
}

void packetizer_type::write_bytes(std::span<const std::uint8_t> bytes)
{
    write_field(bytes.data(), bytes.size(), bytes.size());
}

void packetizer_type::write_zeros(std::size_t count)
{
    write_field(nullptr, 0, count);
}

void packetizer_type::write_u16_vector(const std::vector<std::uint16_t>& list, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        write_u16(i < list.size() ? list[i] : 0);
    if (count % 2 != 0)
        write_u16(0);
}

void packetizer_type::write_string(std::string_view text, std::size_t size)
{
    write_field(text.data(), text.size(), size);
}

void packetizer_type::put(std::uint8_t byte)
{
    if (m_buffer.m_length < m_buffer.m_data.size())
        m_buffer.m_data[m_buffer.m_length++] = byte;
}

} // namespace Voxlane::protocol
