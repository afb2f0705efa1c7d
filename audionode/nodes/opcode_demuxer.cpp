#include "audionode/nodes/opcode_demuxer.h"

#include "audionode/diagnostics/trace.h"
#include "audionode/protocol/messages.h"

namespace Voxlane {

using namespace protocol;

bool opcode_demuxer_type::demux(frame_view_type frame)
{
    if (!check_version(frame))
        return false;

    const auto message = m_codec.create_from_packet(frame);
    if (!message) {
        trace_printf(true, "create_from_packet failed.\n");
        const message_type header = message_type::from_raw_frame(frame);
        header.dump();
        refuse_opcode(header);
        return false;
    }

    const auto handler = m_handlers.find(message->m_opcode);
    if (handler == m_handlers.end()) {
        if (message->m_src_node_id.m_point_address != broadcast_mac_address)
            refuse_opcode(*message);
        trace_printf(true, "opcode demuxer got unregistered opcode=%x\n", message->m_opcode);
        return false;
    }
    handler->second(*message);
    return true;
}

bool opcode_demuxer_type::check_version(frame_view_type frame)
{
    const message_type header = message_type::from_raw_frame(frame);
    const version_type expected =
        expected_lun_version(header.m_dst_node_id.m_number, header.m_src_node_id.m_number);
    if (expected != no_lun_version && header.m_src_lun_version == expected)
        return true;
    if (header.is_response())
        return false;

    incorrect_version_rsp_msg_type refusal;
    refusal.make_response_header(header, m_transport.get_local_address());
    refusal.m_src_lun_version = expected;
    if (!send_message(m_transport, m_codec, refusal))
        trace_printf(true, "failed to send incorrect version rsp\n");
    return false;
}

void opcode_demuxer_type::refuse_opcode(const message_type& request)
{
    // Or two nodes would refuse each other's refusals for ever.
    if (request.is_response())
        return;

    response_message_type refusal(response_bit | request.m_opcode);
    refusal.make_response_header(request, m_transport.get_local_address());
    refusal.m_result_code = result_code::unknown_control_message;
    if (!send_message(m_transport, m_codec, refusal))
        trace_printf(true, "failed to send bad opcode frame\n");
}

} // namespace Voxlane
