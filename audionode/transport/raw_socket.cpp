#include "audionode/transport/raw_socket.h"

#include "audionode/diagnostics/logger.h"

#include <algorithm>

namespace Voxlane {
namespace {

using namespace kvKalvoV9_9;

constexpr std::uint32_t receive_timeout_ms = 1000;

bool is_listed(const std::string& name, const mac_address_type& mac)
{
    std::vector<driver_adapter_type> adapters;
    driver_list_adapters(adapters);
    return std::ranges::any_of(
        adapters, [&](const driver_adapter_type& each) { return each.m_name == name && each.m_mac == mac; });
}

void log_open_failure(const char* reason)
{
    log_line(log_level::fatal, "raw_socket_type::raw_socket_type, can't open network interface - ", reason);
}

} // namespace

raw_socket_type::raw_socket_type(const std::string& adapter_name, const mac_address_type& adapter,
                                 std::uint16_t /*ethertype*/, bool wait)
{
    if (!is_listed(adapter_name, adapter))
        log_open_failure("interface was not found.");
    else if (m_link.driver_bind(adapter, wait ? receive_timeout_ms : interface_link_type::no_timeout) !=
             eNoErr)
        log_open_failure("check driver installation, interface name.");
    else
        m_open = true;
}

transport_result raw_socket_type::receive(std::span<std::uint8_t> buffer, std::uint32_t& length)
{
    switch (m_link.read_frame(buffer, length)) {
    case eNoErr: return transport_result::ok;
    case eTimeOut: return transport_result::timed_out;
    default: return transport_result::failed;
    }
}

transport_result raw_socket_type::send(frame_view_type frame)
{
    return m_link.driver_send(frame) == eNoErr ? transport_result::ok : transport_result::failed;
}

void raw_socket_type::close()
{
    m_open = false;
    m_link.close();
    m_link.close_watchers();
}

} // namespace Voxlane
