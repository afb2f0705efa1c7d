#include "audionode/identify/point_node_remote.h"

namespace Voxlane {

using namespace protocol;

bool point_node_remote_type::handle_eth_led_set_cmd(const point_eth_led_set_cmd_msg_type& request)
{
    const bool on = request.m_led_state == point_eth_led_set_cmd_msg_type::state_on;
    const bool queued = on ? m_led_controller.led_on() : m_led_controller.led_off();

    point_eth_led_set_rsp_msg_type response;
    if (!queued)
        response.m_result_code = response.m_result_subcode = result_code::unknown_control_message;
    return respond(request, response, __func__);
}

bool point_node_remote_type::handle_eth_led_capable_cmd(const point_eth_led_capable_cmd_msg_type& request)
{
    point_eth_led_capable_rsp_msg_type response;
    response.m_eth_led_capable = m_led_controller.eth_led_capable();
    return respond(request, response, __func__);
}

} // namespace Voxlane
