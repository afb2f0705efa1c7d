#pragma once

#include "audionode/nodes/node_registry.h"
#include "audionode/nodes/opcode_demuxer.h"
#include "audionode/protocol/messages.h"

namespace Voxlane {

/// Node 0, which describes the adapter and lists the nodes behind it. This one has no LED.
class point_node_type : public node_type {
public:
    /// Without a registry it makes its own.
    point_node_type(std::string description, transport_type& transport, protocol::packet_codec_type& codec,
                    node_registry_type* registry);

    /// Puts the node behind this point and into the registry. False when its number is taken.
    bool register_node(node_type& node);
    /// Ascending, the point's own included.
    std::vector<std::uint16_t> get_node_numbers() const;

    void handle_packet(frame_view_type frame) override { m_demuxer.demux(frame); }

protected:
    // A handler answers whether its response went out.

    bool handle_list_get_cmd(const protocol::point_list_get_cmd_msg_type& request);
    bool handle_description_get_proxy_cmd(const protocol::point_initialize_cmd_msg_type& request);
    virtual bool handle_description_get_cmd(const protocol::point_node_status_get_cmd_msg_type& request);
    virtual bool handle_point_uninitialize(const protocol::point_uninitialize_cmd_msg_type& request);
    virtual bool handle_eth_led_set_cmd(const protocol::point_eth_led_set_cmd_msg_type& request);
    virtual bool handle_eth_led_capable_cmd(const protocol::point_eth_led_capable_cmd_msg_type& request);

    /// Gives the response a point's header and sends it. A failure is printed under the handler's name.
    bool respond(const protocol::message_type& request, protocol::response_message_type& response,
                 const char* handler);

private:
    std::string m_description;
    std::map<std::uint16_t, node_type*> m_nodes;
    std::unique_ptr<node_registry_type> m_own_registry;
    node_registry_type& m_registry;
    opcode_demuxer_type m_demuxer;
};

} // namespace Voxlane
