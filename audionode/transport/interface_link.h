#pragma once

#include "audionode/transport/adapter_binding.h"
#include "foundation/threads/monitor.h"

namespace Voxlane {

/// Something that keeps an eye on a link until it is destroyed. This library makes none.
class link_watcher_type {
public:
    virtual ~link_watcher_type() = default;
};

/// The link to the driver: a binding, and the waiting for its frames. Any thread may call any member.
class interface_link_type {
public:
    /// With it a read gives up after its first look, as timed out.
    static constexpr std::uint32_t no_timeout = 0xFFFFFFFF;

    ~interface_link_type() { close(); }

    KTErr driver_bind(const mac_address_type& adapter, std::uint32_t timeout_ms);
    KTErr driver_send(frame_view_type frame);

    /// Fails once when the ring is lost; the call after that binds the adapter again.
    bool check_link();

    /// A frame that is too long is cut, but `length` is whatever the driver says.
    KTErr read_frame(std::span<std::uint8_t> buffer, std::uint32_t& length);
    /// The read that waits now, or else the next that would, times out at once.
    void interrupt_read();

    /// Fails the reads in progress, waits for them, and lets go of the driver.
    void close();
    void close_watchers();

private:
    // With the lock held.
    bool make_usable();
    KTErr await_frame(std::span<std::uint8_t> buffer, std::uint32_t& length);

    kvThread::Monitor m_monitor;
    std::unique_ptr<adapter_binding_type> m_binding;
    std::array<std::unique_ptr<link_watcher_type>, 3> m_watchers;
    bool m_closing = false;
    bool m_interrupted = false;
    std::uint32_t m_in_use = 0;
    std::uint32_t m_timeout_ms = no_timeout;
};

} // namespace Voxlane
