#include "audionode/protocol/packet_codec.h"

#include "audionode/diagnostics/logger.h"
#include "audionode/protocol/node_numbers.h"

#include <boost/core/demangle.hpp>

namespace Voxlane::protocol {
namespace {

/// The opcodes below it mean the same to every node.
constexpr std::uint16_t first_specific_opcode = 16;

const node_name_type* key_name_of(const message_type& header)
{
    if ((header.m_opcode & ~response_bit) < first_specific_opcode)
        return &node_names::node;
    const node_id_type& serving_node = header.is_response() ? header.m_src_node_id : header.m_dst_node_id;
    return node_name_of(serving_node.m_number);
}

void trace_class(const message_type& message)
{
    if (logger_type::instance()->accepts(log_level::frame))
        log_line(log_level::frame, "-------- ", boost::core::demangle(typeid(message).name()), " --------");
}

} // namespace

packet_codec_type::packet_codec_type()
{
    register_dispatchers<message_type>();
    register_dispatchers<response_message_type>();
}

void packet_codec_type::packetize_to_buffer(const message_type& message, msg_buffer_type& buffer) const
{
    packetizer_type out(buffer);
    m_writers.process(message, out);
}

std::unique_ptr<message_type> packet_codec_type::create_from_packet(frame_view_type frame) const
{
    message_type header(0);
    read(header, frame);
    const node_name_type* name = key_name_of(header);
    auto message = name ? m_factory.create(header.m_opcode, *name) : nullptr;
    if (!message)
        return nullptr;

    const scoped_frame_trace_type tracing;
    trace_class(*message);
    read(*message, frame);
    return message;
}

void packet_codec_type::read(message_type& message, frame_view_type frame) const
{
    depacketizer_type in(frame);
    m_readers.process(message, in);
}

} // namespace Voxlane::protocol
