#pragma once

#include "audionode/transport/raw_socket.h"

namespace Voxlane {

struct adapter_record_type {
    std::string m_name;
    std::string m_description;
    std::string m_mac_text;
    mac_address_type m_mac;
};

/// The transport through the kernel driver. Until it is open, every send and receive fails.
class network_transport_type final : public transport_type {
public:
    ~network_transport_type() override;

    /// False when the driver could not be asked.
    static bool list_adapters(std::vector<adapter_record_type>& records);

    /// Before any other thread uses the transport. With `wait` a receive waits a second for a frame.
    bool open(const mac_address_type& adapter, bool flag, bool wait);

    /// Frames come padded with zeros to Ethernet's minimum; they go as they are.
    transport_result recieve_msg(msg_buffer_type& buffer) override;
    transport_result recieve_msg(std::span<std::uint8_t> buffer, std::uint32_t& length) override;
    transport_result send_msg(const msg_buffer_type& buffer) override;
    transport_result send_msg(frame_view_type frame) override;

    mac_address_type get_local_address() const override { return m_local_address; }
    bool is_flag_set() const override { return m_flag; }
    transport_result wait_for_flag(std::atomic<std::uint8_t>& flag) override;
    void interrupt_receive() override;

private:
    mac_address_type m_local_address;
    bool m_flag = false;
    std::unique_ptr<raw_socket_type> m_socket;
    std::string m_adapter_name;
};

} // namespace Voxlane
