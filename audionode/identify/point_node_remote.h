#pragma once

#include "audionode/identify/led_controller.h"
#include "audionode/nodes/point_node.h"

namespace Voxlane {

/// The library's point: one with an identify LED.
class point_node_remote_type final : public point_node_type {
public:
    point_node_remote_type(std::string description, transport_type& transport,
                           protocol::packet_codec_type& codec, node_registry_type* registry,
                           remote_point_led_controller_type& led_controller)
        : point_node_type(std::move(description), transport, codec, registry),
          m_led_controller(led_controller)
    {
    }

private:
    bool handle_eth_led_set_cmd(const protocol::point_eth_led_set_cmd_msg_type& request) override;
    bool handle_eth_led_capable_cmd(const protocol::point_eth_led_capable_cmd_msg_type& request) override;

    remote_point_led_controller_type& m_led_controller;
};

} // namespace Voxlane
