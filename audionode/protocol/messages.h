// The eight commands that this library knows, each with its response.
#pragma once

#include "audionode/connection_info.h"
#include "audionode/protocol/message_class.h"
#include "audionode/protocol/node_numbers.h"

namespace Voxlane::protocol {

// Of any node.

struct incorrect_version_msg_type
    : command_class<incorrect_version_msg_type, 0x0001, node_names::node, protocol_version> {};

/// Its m_src_lun_version is the one that the refusing node expects.
struct incorrect_version_rsp_msg_type
    : response_class<incorrect_version_rsp_msg_type, incorrect_version_msg_type> {};

// Of the point.

template <class Self, std::uint16_t Opcode>
using point_command_class = command_class<Self, Opcode, node_names::point, point_lun_version>;

struct point_list_get_cmd_msg_type : point_command_class<point_list_get_cmd_msg_type, 0x0102> {};

struct point_list_get_rsp_msg_type
    : response_class<point_list_get_rsp_msg_type, point_list_get_cmd_msg_type> {
    void packetize(packetizer_type& out) const;
    void depacketize(depacketizer_type& in);

    std::uint16_t m_node_count = 0;
    std::vector<std::uint16_t> m_number_list;
};

struct point_initialize_cmd_msg_type : point_command_class<point_initialize_cmd_msg_type, 0x0105> {};

struct point_initialize_rsp_msg_type
    : response_class<point_initialize_rsp_msg_type, point_initialize_cmd_msg_type> {};

struct point_node_status_get_cmd_msg_type : point_command_class<point_node_status_get_cmd_msg_type, 0x0106> {
};

struct point_node_status_get_rsp_msg_type
    : response_class<point_node_status_get_rsp_msg_type, point_node_status_get_cmd_msg_type> {
    void packetize(packetizer_type& out) const;
    void depacketize(depacketizer_type& in);

    std::uint32_t m_status = 0;
    /// Of a text beyond 255 characters only the length travels.
    std::string m_description_str;
};

struct point_eth_led_set_cmd_msg_type : point_command_class<point_eth_led_set_cmd_msg_type, 0x0108> {
    /// Any other state is off.
    static constexpr std::uint32_t state_on = 1;

    void packetize(packetizer_type& out) const;
    void depacketize(depacketizer_type& in);

    std::uint32_t m_led_state = 0;
};

struct point_eth_led_set_rsp_msg_type
    : response_class<point_eth_led_set_rsp_msg_type, point_eth_led_set_cmd_msg_type> {};

struct point_eth_led_capable_cmd_msg_type : point_command_class<point_eth_led_capable_cmd_msg_type, 0x0109> {
};

/// The one response whose body travels even with a failure.
struct point_eth_led_capable_rsp_msg_type
    : response_class<point_eth_led_capable_rsp_msg_type, point_eth_led_capable_cmd_msg_type> {
    void packetize(packetizer_type& out) const;
    void depacketize(depacketizer_type& in);

    bool m_eth_led_capable = false;
};

struct point_uninitialize_cmd_msg_type : point_command_class<point_uninitialize_cmd_msg_type, 0x010A> {};

struct point_uninitialize_rsp_msg_type
    : response_class<point_uninitialize_rsp_msg_type, point_uninitialize_cmd_msg_type> {};

// Of the remote node.

struct remote_connection_info_get_cmd_msg_type
    : command_class<remote_connection_info_get_cmd_msg_type, 0x0C01, node_names::remote, remote_lun_version> {
};

struct remote_connection_info_get_rsp_msg_type
    : response_class<remote_connection_info_get_rsp_msg_type, remote_connection_info_get_cmd_msg_type> {
    void packetize(packetizer_type& out) const;
    void depacketize(depacketizer_type& in);

    connection_info_type m_connection_info;
};

} // namespace Voxlane::protocol
