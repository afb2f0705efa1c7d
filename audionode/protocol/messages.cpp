#include "audionode/protocol/messages.h"

#include <bit>

namespace Voxlane::protocol {
namespace {

constexpr std::size_t u16_padding = 2;
constexpr std::size_t bool_padding = 1;

constexpr std::size_t max_status_description = 255;

constexpr std::size_t connection_info_reserved = 24;
constexpr std::string_view extension_mark = "X.Y.ZELK";
constexpr std::uint16_t extension = 1;
constexpr std::size_t connection_info_fixed_size = 94;
constexpr std::size_t max_connection_description = max_frame_size - connection_info_fixed_size;

using interface_identifier_type = decltype(connection_info_type::ipv6);

} // namespace

void point_list_get_rsp_msg_type::packetize(packetizer_type& out) const
{
    response_message_type::packetize(out);
    if (!succeeded())
        return;
    out.write_u16(m_node_count);
    out.write_zeros(u16_padding);
    out.write_u16_vector(m_number_list, m_node_count);
}

void point_list_get_rsp_msg_type::depacketize(depacketizer_type& in)
{
    response_message_type::depacketize(in);
    if (!succeeded())
        return;
    m_node_count = in.read_u16("m_node_count");
    in.skip(u16_padding);
    m_number_list = in.read_u16_vector("m_number_list", m_node_count);
}

void point_node_status_get_rsp_msg_type::packetize(packetizer_type& out) const
{
    response_message_type::packetize(out);
    if (!succeeded())
        return;
    out.write_u16(m_status);
    out.write_zeros(u16_padding);
    const auto length = static_cast<std::uint32_t>(m_description_str.size());
    out.write_u32(length);
    if (length <= max_status_description)
        out.write_string(m_description_str, length);
}

void point_node_status_get_rsp_msg_type::depacketize(depacketizer_type& in)
{
    response_message_type::depacketize(in);
    if (!succeeded())
        return;
    m_status = in.read_u16("status");
    in.skip(u16_padding);
    const std::uint32_t length = in.read_u32("str_len");
    if (length <= max_status_description)
        m_description_str = in.read_string("m_description_str", length);
}

void point_eth_led_set_cmd_msg_type::packetize(packetizer_type& out) const
{
    message_type::packetize(out);
    out.write_u32(m_led_state);
}

void point_eth_led_set_cmd_msg_type::depacketize(depacketizer_type& in)
{
    message_type::depacketize(in);
    m_led_state = in.read_u32("m_led_state");
}

void point_eth_led_capable_rsp_msg_type::packetize(packetizer_type& out) const
{
    response_message_type::packetize(out);
    out.write_u8(m_eth_led_capable);
    out.write_zeros(bool_padding);
}

void point_eth_led_capable_rsp_msg_type::depacketize(depacketizer_type& in)
{
    response_message_type::depacketize(in);
    m_eth_led_capable = in.read_bool("m_eth_led_capable");
    in.skip(bool_padding);
}

void remote_connection_info_get_rsp_msg_type::packetize(packetizer_type& out) const
{
    response_message_type::packetize(out);
    if (!succeeded())
        return;
    const connection_info_type& info = m_connection_info;
    out.write_u16(info.port);
    out.write_u16(info.address_type);
    out.write_zeros(u16_padding);
    out.write_u32(info.address_type == address_type_ipv4 ? info.ipv4 : 0);
    out.write_bytes(info.address_type == address_type_ipv6 ? info.ipv6 : interface_identifier_type{});
    out.write_zeros(connection_info_reserved);
    const auto length =
        static_cast<std::uint16_t>(std::min(info.description.size(), max_connection_description));
    out.write_u16(length);
    out.write_string(info.description, length);
    out.write_string(extension_mark, extension_mark.size());
    out.write_u16(extension);
}

void remote_connection_info_get_rsp_msg_type::depacketize(depacketizer_type& in)
{
    response_message_type::depacketize(in);
    if (!succeeded())
        return;
    connection_info_type& info = m_connection_info;
    info.port = in.read_u16("m_connection_info.port");
    info.address_type = in.read_u16("address_type");
    in.skip(u16_padding);
    if (info.address_type == address_type_ipv4)
        info.ipv4 = in.read_u32("m_connection_info.ipv4");
    else
        in.skip(sizeof info.ipv4);
    if (info.address_type == address_type_ipv6)
        info.ipv6 = std::bit_cast<interface_identifier_type>(in.read_u64("m_connection_info.ipv6"));
    else
        in.skip(sizeof info.ipv6);
    in.skip(connection_info_reserved);
    info.description = in.read_string("m_connection_info.description", in.read_u16("description_len"));
    in.read_string("ext_str", extension_mark.size());
    in.read_u16("ext");
}

} // namespace Voxlane::protocol
