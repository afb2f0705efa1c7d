#pragma once

#include "audionode/mac_address.h"
#include "audionode/msg_buffer.h"

#include <atomic>

namespace Voxlane {

enum class transport_result { ok = 0, timed_out = 1, failed = 2 };

/// Carries frames to and from one adapter. One thread receives; any may send.
class transport_type {
public:
    virtual ~transport_type() = default;

    virtual transport_result recieve_msg(msg_buffer_type& buffer) = 0;
    /// `length` never exceeds what was stored in the buffer.
    virtual transport_result recieve_msg(std::span<std::uint8_t> buffer, std::uint32_t& length) = 0;

    virtual transport_result send_msg(const msg_buffer_type& buffer) = 0;
    virtual transport_result send_msg(frame_view_type frame) = 0;

    virtual mac_address_type get_local_address() const = 0;

    /// The flag that the transport was opened with.
    virtual bool is_flag_set() const = 0;
    /// Waits up to three seconds for another party to set the byte, and clears it.
    virtual transport_result wait_for_flag(std::atomic<std::uint8_t>& flag) = 0;

    /// From any thread: the receive that waits now, or else the next that would, times out at once.
    virtual void interrupt_receive() = 0;
};

} // namespace Voxlane
