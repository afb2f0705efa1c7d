#include "audionode/nodes/remote_node.h"

namespace Voxlane {

using namespace protocol;

remote_node_type::remote_node_type(transport_type& transport, packet_codec_type& codec,
                                   connection_info_type connection_info)
    : node_type(transport, codec, remote_node_number), m_demuxer(codec, transport),
      m_connection_info(std::move(connection_info))
{
    codec.register_messages<incorrect_version_msg_type, incorrect_version_rsp_msg_type>();
    codec.register_messages<remote_connection_info_get_cmd_msg_type,
                            remote_connection_info_get_rsp_msg_type>();

    m_demuxer.add_handler(&remote_node_type::handle_remote_connection_info_get_cmd, *this);
}

bool remote_node_type::handle_remote_connection_info_get_cmd(
    const remote_connection_info_get_cmd_msg_type& request)
{
    remote_connection_info_get_rsp_msg_type response;
    response.make_response_header(request, m_transport.get_local_address());
    response.m_connection_info = m_connection_info;
    return send_message(m_transport, m_codec, response);
}

} // namespace Voxlane
