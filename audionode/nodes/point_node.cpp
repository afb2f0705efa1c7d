#include "audionode/nodes/point_node.h"

#include "audionode/diagnostics/trace.h"

namespace Voxlane {
namespace {

using namespace protocol;

constexpr std::uint16_t point_workgroup = 3;

} // namespace

point_node_type::point_node_type(std::string description, transport_type& transport, packet_codec_type& codec,
                                 node_registry_type* registry)
    : node_type(transport, codec, point_node_number), m_description(std::move(description)),
      m_own_registry(registry ? nullptr : std::make_unique<node_registry_type>(codec, transport)),
      m_registry(registry ? *registry : *m_own_registry), m_demuxer(codec, transport)
{
    codec.register_messages<incorrect_version_msg_type, incorrect_version_rsp_msg_type>();
    codec.register_messages<point_list_get_cmd_msg_type, point_list_get_rsp_msg_type>();
    codec.register_messages<point_node_status_get_cmd_msg_type, point_node_status_get_rsp_msg_type>();
    codec.register_messages<point_initialize_cmd_msg_type, point_initialize_rsp_msg_type>();
    codec.register_messages<point_uninitialize_cmd_msg_type, point_uninitialize_rsp_msg_type>();
    codec.register_messages<point_eth_led_capable_cmd_msg_type, point_eth_led_capable_rsp_msg_type>();
    codec.register_messages<point_eth_led_set_cmd_msg_type, point_eth_led_set_rsp_msg_type>();

    register_node(*this);

    m_demuxer.add_handler(&point_node_type::handle_list_get_cmd, *this);
    m_demuxer.add_handler(&point_node_type::handle_description_get_cmd, *this);
    m_demuxer.add_handler(&point_node_type::handle_description_get_proxy_cmd, *this);
    m_demuxer.add_handler(&point_node_type::handle_point_uninitialize, *this);
    m_demuxer.add_handler(&point_node_type::handle_eth_led_set_cmd, *this);
    m_demuxer.add_handler(&point_node_type::handle_eth_led_capable_cmd, *this);
}

bool point_node_type::register_node(node_type& node)
{
    if (m_nodes.contains(node.number())) {
        trace_printf(true, "node::point register_node failed, NODE_ALREADY_REGISTERED \n");
        return false;
    }
    if (!m_registry.add_node(node))
        return false;
    m_nodes.emplace(node.number(), &node);
    return true;
}

std::vector<std::uint16_t> point_node_type::get_node_numbers() const
{
    std::vector<std::uint16_t> numbers;
    for (const auto& [number, node] : m_nodes)
        numbers.push_back(number);
    return numbers;
}

bool point_node_type::handle_list_get_cmd(const point_list_get_cmd_msg_type& request)
{
    point_list_get_rsp_msg_type response;
    response.m_number_list = get_node_numbers();
    response.m_node_count = static_cast<std::uint16_t>(response.m_number_list.size());
    return respond(request, response, __func__);
}

bool point_node_type::handle_description_get_cmd(const point_node_status_get_cmd_msg_type& request)
{
    point_node_status_get_rsp_msg_type response;
    response.m_status = static_cast<std::uint32_t>(m_status);
    response.m_description_str = m_description;
    return respond(request, response, __func__);
}

bool point_node_type::handle_description_get_proxy_cmd(const point_initialize_cmd_msg_type& request)
{
    m_status = node_status::initialized;
    point_initialize_rsp_msg_type response;
    return respond(request, response, __func__);
}

bool point_node_type::handle_point_uninitialize(const point_uninitialize_cmd_msg_type& request)
{
    m_status = node_status::uninitialized;
    point_uninitialize_rsp_msg_type response;
    return respond(request, response, __func__);
}

bool point_node_type::handle_eth_led_set_cmd(const point_eth_led_set_cmd_msg_type& request)
{
    point_eth_led_set_rsp_msg_type response;
    response.m_result_code = response.m_result_subcode = result_code::no_led;
    return respond(request, response, __func__);
}

bool point_node_type::handle_eth_led_capable_cmd(const point_eth_led_capable_cmd_msg_type& request)
{
    point_eth_led_capable_rsp_msg_type response;
    return respond(request, response, __func__);
}

bool point_node_type::respond(const message_type& request, response_message_type& response,
                              const char* handler)
{
    response.m_dst_node_id = request.m_src_node_id;
    response.m_src_node_id = {m_transport.get_local_address(), point_node_number};
    response.m_src_lun_version = point_lun_version;
    response.m_workgroup_id = point_workgroup;
    response.m_user0 = request.m_user0;
    response.m_user1 = request.m_user1;

    const bool sent = send_message(m_transport, m_codec, response);
    trace_printf(!sent, "%s, send_msg failed.\n", handler);
    return sent;
}

} // namespace Voxlane
