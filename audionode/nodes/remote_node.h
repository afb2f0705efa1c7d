#pragma once

#include "audionode/nodes/opcode_demuxer.h"
#include "audionode/protocol/messages.h"

namespace Voxlane {

/// Node 11, which tells enquirers how to reach the library over IP.
class remote_node_type final : public node_type {
public:
    remote_node_type(transport_type& transport, protocol::packet_codec_type& codec,
                     connection_info_type connection_info);

    void handle_packet(frame_view_type frame) override { m_demuxer.demux(frame); }

private:
    bool
    handle_remote_connection_info_get_cmd(const protocol::remote_connection_info_get_cmd_msg_type& request);

    opcode_demuxer_type m_demuxer;
    connection_info_type m_connection_info;
};

} // namespace Voxlane
