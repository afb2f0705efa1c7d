#pragma once

#include "audionode/msg_buffer.h"

#include <atomic>
#include <optional>

namespace Voxlane {

/// Where the driver puts received frames: its own memory, which it changes at any moment and the library
/// only reads. So every number in it is read once, and checked before it is used.
struct receive_ring_type {
    static constexpr std::uint32_t slot_count = 50;

    struct slot_type {
        std::atomic<std::uint32_t> m_length;
        std::uint8_t m_data[max_frame_size];
    };

    /// The slot that the driver fills next; those before it are complete. None when the ring is lost.
    std::optional<std::uint32_t> write_index() const
    {
        const std::uint32_t index = m_write_index.load(std::memory_order_acquire);
        if (m_status.load(std::memory_order_acquire) != 0 || index >= slot_count)
            return std::nullopt;
        return index;
    }

    std::atomic<std::uint32_t> m_status;
    std::atomic<std::uint32_t> m_write_index;
    slot_type m_slots[slot_count];
};

static_assert(sizeof(receive_ring_type) == 8 + 50 * 1504);

} // namespace Voxlane
