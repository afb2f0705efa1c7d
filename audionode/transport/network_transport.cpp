#include "audionode/transport/network_transport.h"

#include "audionode/diagnostics/trace.h"
#include "audionode/protocol/message.h"
#include "audionode/transport/deadline.h"
#include "foundation/threads/thread.h"

#include <algorithm>

namespace Voxlane {
namespace {

constexpr std::uint32_t min_frame_size = 60;

constexpr std::chrono::seconds flag_timeout{3};
constexpr unsigned flag_poll_ms = 1;

} // namespace

network_transport_type::~network_transport_type()
{
    if (m_socket)
        m_socket->close();
}

bool network_transport_type::list_adapters(std::vector<adapter_record_type>& records)
{
    std::vector<driver_adapter_type> adapters;
    const KTErr error = driver_list_adapters(adapters);
    records.clear();
    for (const auto& [mac, name] : adapters)
        records.push_back({name, name, mac.to_string(), mac});
    return error == kvKalvoV9_9::eNoErr;
}

bool network_transport_type::open(const mac_address_type& adapter, bool flag, bool wait)
{
    m_local_address = adapter;
    m_flag = flag;
    m_socket.reset();

    std::vector<adapter_record_type> records;
    list_adapters(records);
    const auto record = std::ranges::find(records, adapter, &adapter_record_type::m_mac);
    if (record == records.end())
        return false;
    m_adapter_name = record->m_name;
    m_socket = std::make_unique<raw_socket_type>(m_adapter_name, adapter, protocol::ethertype, wait);
    return m_socket->is_open();
}

transport_result network_transport_type::recieve_msg(msg_buffer_type& buffer)
{
    return recieve_msg(buffer.m_data, buffer.m_length);
}

transport_result network_transport_type::recieve_msg(std::span<std::uint8_t> buffer, std::uint32_t& length)
{
    length = 0;
    const transport_result result = m_socket ? m_socket->receive(buffer, length) : transport_result::failed;
    trace_printf(result == transport_result::failed,
                 "network_transport_type::recieve_msg, receive failed, err=%d)\n", static_cast<int>(result));
    if (result != transport_result::ok)
        return result;

    const auto room = static_cast<std::uint32_t>(std::min<std::size_t>(buffer.size(), max_frame_size));
    const std::uint32_t copied = std::min(length, room);
    length = std::min(std::max(copied, min_frame_size), room);
    std::fill(buffer.begin() + copied, buffer.begin() + length, 0);
    return result;
}

transport_result network_transport_type::send_msg(const msg_buffer_type& buffer)
{
    return send_msg(buffer.frame());
}

transport_result network_transport_type::send_msg(frame_view_type frame)
{
    return m_socket ? m_socket->send(frame) : transport_result::failed;
}

transport_result network_transport_type::wait_for_flag(std::atomic<std::uint8_t>& flag)
{
    const deadline_type deadline(flag_timeout);
    while (flag.exchange(0) == 0) {
        if (deadline.has_passed())
            return transport_result::timed_out;
        kvThread::sleep_milliseconds(flag_poll_ms);
    }
    return transport_result::ok;
}

void network_transport_type::interrupt_receive()
{
    if (m_socket)
        m_socket->interrupt_receive();
}

} // namespace Voxlane
