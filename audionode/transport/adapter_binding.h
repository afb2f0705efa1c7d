#pragma once

#include "audionode/transport/driver.h"

namespace Voxlane {

/// One adapter's device and receive ring, which can be lost and attached again any number of times.
/// The null adapter, of the all-zero address, holds neither: it swallows what is sent and receives nothing.
class adapter_binding_type {
public:
    explicit adapter_binding_type(const mac_address_type& adapter) : m_adapter(adapter) {}

    /// Frames that are in the ring already are not delivered.
    KTErr attach();

    /// Lets go of a ring that is lost, answering false; the call after that attaches again.
    bool make_usable();

    /// Copies as much of the oldest frame as fits, and reports the length that the driver gave it.
    /// eFMEndOfFile when there is none; eFMFileNotOpened when the ring is lost.
    KTErr take_frame(std::span<std::uint8_t> buffer, std::uint32_t& length);

    KTErr send(frame_view_type frame) const;

private:
    bool is_null_adapter() const { return m_adapter == null_mac_address; }
    std::optional<std::uint32_t> write_index_or_detach();

    mac_address_type m_adapter;
    // Both or neither.
    platform::DeviceHandle m_device;
    const receive_ring_type* m_ring = nullptr;
    std::uint32_t m_read_index = 0;
};

} // namespace Voxlane
