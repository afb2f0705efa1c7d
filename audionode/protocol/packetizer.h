#pragma once

#include "audionode/mac_address.h"
#include "audionode/msg_buffer.h"
#include "audionode/protocol/byte_order.h"

#include <string_view>
#include <vector>

namespace Voxlane::protocol {

/// Writes fields into a buffer from its start, keeping its length up to date. What does not fit is dropped.
class packetizer_type {
public:
    struct packet_processor_type;

    explicit packetizer_type(msg_buffer_type& buffer) : m_buffer(buffer) { m_buffer.m_length = 0; }

    /// A wider wire extends the value with zeros; a narrower one keeps its low bytes.
    void write_field(const void* source, std::size_t source_size, std::size_t wire_size,
                     byte_order order = byte_order::little);

    void write_u8(std::uint8_t value) { write_field(&value, sizeof value, 1); }
    void write_u16(std::uint32_t value, byte_order order = byte_order::little)
    {
        write_field(&value, sizeof value, 2, order);
    }
    void write_u32(std::uint32_t value) { write_field(&value, sizeof value, 4); }
    void write_bytes(std::span<const std::uint8_t> bytes);
    void write_mac(const mac_address_type& address) { write_bytes(address.m_bytes); }
    void write_zeros(std::size_t count);

    /// Exactly `count` items, padded to a multiple of four bytes.
    void write_u16_vector(const std::vector<std::uint16_t>& list, std::size_t count);
    /// Exactly `size` bytes: the text cut, or padded with NULs.
    void write_string(std::string_view text, std::size_t size);

private:
    void put(std::uint8_t byte);

    msg_buffer_type& m_buffer;
};

/// How a dispatch table has a message of class M written.
struct packetizer_type::packet_processor_type {
    using stream_type = packetizer_type;
    template <class M>
    using reference = const M&;

    template <class M>
    static void process(const M& message, packetizer_type& out)
    {
        message.packetize(out);
    }
};

} // namespace Voxlane::protocol
