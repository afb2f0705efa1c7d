#include "audionode/nodes/node_registry.h"

namespace Voxlane {
namespace {

using protocol::message_type;

/// The header up to the protocol's version.
constexpr std::uint32_t advert_size = 16;

} // namespace

bool node_registry_type::add_node(node_type& node)
{
    return m_nodes.try_emplace(node.number(), &node).second;
}

void node_registry_type::handle_frame(frame_view_type frame)
{
    const message_type header = message_type::from_raw_frame(frame);
    if (header.m_version == protocol::protocol_version) {
        dispatch_to_node(frame);
        return;
    }
    notify_observers(frame);
    if (header.m_dst_node_id.m_point_address == broadcast_mac_address && frame.size() > advert_size)
        send_version_advert(header.m_src_node_id.m_point_address);
}

bool node_registry_type::dispatch_to_node(frame_view_type frame)
{
    const auto found = m_nodes.find(message_type::from_raw_frame(frame).m_dst_node_id.m_number);
    if (found == m_nodes.end())
        return false;
    found->second->handle_packet(frame);
    return true;
}

void node_registry_type::notify_observers(frame_view_type frame)
{
    for (const auto& [number, observer] : m_observers)
        observer->on_foreign_frame(frame);
}

void node_registry_type::send_version_advert(const mac_address_type& peer)
{
    message_type advert(0);
    advert.m_dst_node_id.m_point_address = peer;
    advert.m_src_node_id.m_point_address = m_transport.get_local_address();

    msg_buffer_type buffer;
    m_codec.packetize_to_buffer(advert, buffer);
    buffer.m_length = advert_size;
    m_transport.send_msg(buffer);
}

} // namespace Voxlane
