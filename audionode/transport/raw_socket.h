#pragma once

#include "audionode/transport/interface_link.h"
#include "audionode/transport/transport.h"

namespace Voxlane {

/// The link to one of the driver's adapters, with the transport's three results in place of error codes.
class raw_socket_type {
public:
    /// Names are not unique, hence the address. The driver chooses what it delivers, whatever the EtherType.
    /// With `wait` a receive waits a second for a frame; without, not at all.
    raw_socket_type(const std::string& adapter_name, const mac_address_type& adapter, std::uint16_t ethertype,
                    bool wait);

    bool is_open() const { return m_open; }

    /// A frame that is too long is cut, but `length` is whatever the driver says.
    transport_result receive(std::span<std::uint8_t> buffer, std::uint32_t& length);
    void interrupt_receive() { m_link.interrupt_read(); }

    transport_result send(frame_view_type frame);

    void close();

private:
    std::atomic<bool> m_open{false};
    interface_link_type m_link;
};

} // namespace Voxlane
