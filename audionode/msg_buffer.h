#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace Voxlane {

inline constexpr std::uint32_t max_frame_size = 1500;

/// One Ethernet frame, from its destination address on.
using frame_view_type = std::span<const std::uint8_t>;

struct msg_buffer_type {
    std::array<std::uint8_t, max_frame_size> m_data;
    std::uint32_t m_length = 0;

    frame_view_type frame() const { return frame_view_type(m_data).first(m_length); }
};

} // namespace Voxlane
