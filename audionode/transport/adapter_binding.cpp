#include "audionode/transport/adapter_binding.h"

#include <algorithm>

namespace Voxlane {

using namespace kvKalvoV9_9;

KTErr adapter_binding_type::attach()
{
    platform::DeviceHandle device;
    if (const KTErr error = driver_open(device))
        return error;
    if (is_null_adapter())
        return eNoErr;

    m_ring = driver_map_ring(device, m_adapter);
    if (!m_ring)
        return eFMOpenFailed;
    m_device = std::move(device);
    m_read_index = write_index_or_detach().value_or(0);
    return eNoErr;
}

bool adapter_binding_type::make_usable()
{
    if (is_null_adapter())
        return true;
    if (!m_ring)
        attach();
    return write_index_or_detach().has_value();
}

KTErr adapter_binding_type::take_frame(std::span<std::uint8_t> buffer, std::uint32_t& length)
{
    if (is_null_adapter())
        return eFMEndOfFile;
    const auto write_index = write_index_or_detach();
    if (!write_index)
        return eFMFileNotOpened;
    if (*write_index == m_read_index)
        return eFMEndOfFile;

    const receive_ring_type::slot_type& slot = m_ring->m_slots[m_read_index];
    length = slot.m_length.load(std::memory_order_relaxed);
    std::copy_n(slot.m_data, std::min<std::size_t>({length, sizeof slot.m_data, buffer.size()}),
                buffer.data());
    m_read_index = (m_read_index + 1) % receive_ring_type::slot_count;
    return eNoErr;
}

KTErr adapter_binding_type::send(frame_view_type frame) const
{
    if (is_null_adapter())
        return eNoErr;
    return m_device ? driver_write(m_device, frame) : eFMFileNotOpened;
}

std::optional<std::uint32_t> adapter_binding_type::write_index_or_detach()
{
    const auto index = m_ring ? m_ring->write_index() : std::nullopt;
    if (!index) {
        m_ring = nullptr;
        m_device.reset();
    }
    return index;
}

} // namespace Voxlane
