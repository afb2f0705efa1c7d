#pragma once

#include "audionode/mac_address.h"
#include "audionode/msg_buffer.h"
#include "audionode/protocol/byte_order.h"

#include <string>
#include <vector>

namespace Voxlane::protocol {

/// Reads fields from one frame. It never fails: beyond the frame's end every byte reads as 0xFF.
class depacketizer_type {
public:
    struct packet_processor_type;

    explicit depacketizer_type(frame_view_type frame) : m_rest(frame) {}

    /// A narrower wire extends the value with zeros; of a wider one the low bytes are kept.
    void read_field(void* destination, std::size_t destination_size, std::size_t wire_size,
                    byte_order order = byte_order::little);

    void read_bytes(std::span<std::uint8_t> bytes);
    std::uint8_t read_u8();
    void skip(std::size_t count);

    // These log what they read under the field's name.

    std::uint16_t read_u16(const char* name, byte_order order = byte_order::little);
    std::uint32_t read_u32(const char* name);
    std::uint64_t read_u64(const char* name);
    mac_address_type read_mac(const char* name);
    std::uint32_t read_result_code(const char* name);
    bool read_bool(const char* name);
    std::string read_string(const char* name, std::size_t size);
    /// Also skips the padding to a multiple of four bytes.
    std::vector<std::uint16_t> read_u16_vector(const char* name, std::size_t count);

private:
    template <class Value>
    Value read_value(byte_order order = byte_order::little);

    frame_view_type m_rest;
};

/// How a dispatch table has a message of class M read.
struct depacketizer_type::packet_processor_type {
    using stream_type = depacketizer_type;
    template <class M>
    using reference = M&;

    template <class M>
    static void process(M& message, depacketizer_type& in)
    {
        message.depacketize(in);
    }
};

} // namespace Voxlane::protocol
