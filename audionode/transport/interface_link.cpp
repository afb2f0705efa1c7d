#include "audionode/transport/interface_link.h"

#include "audionode/transport/deadline.h"

#include <algorithm>
#include <utility>

namespace Voxlane {
namespace {

using namespace kvKalvoV9_9;

/// The driver signals nothing, so its ring is polled.
constexpr std::chrono::milliseconds poll_period{1};

} // namespace

KTErr interface_link_type::driver_bind(const mac_address_type& adapter, std::uint32_t timeout_ms)
{
    const std::scoped_lock lock(m_monitor);
    if (m_binding)
        return eFMTooManyOpenFiles;
    std::unique_ptr<adapter_binding_type> binding(new (std::nothrow) adapter_binding_type(adapter));
    if (!binding)
        return eMemOutOfMemory;
    if (const KTErr error = binding->attach())
        return error;

    m_binding = std::move(binding);
    m_closing = false;
    m_timeout_ms = timeout_ms;
    return eNoErr;
}

KTErr interface_link_type::driver_send(frame_view_type frame)
{
    const std::scoped_lock lock(m_monitor);
    return m_binding ? m_binding->send(frame) : eFMFileNotOpened;
}

bool interface_link_type::check_link()
{
    const std::scoped_lock lock(m_monitor);
    return make_usable();
}

KTErr interface_link_type::read_frame(std::span<std::uint8_t> buffer, std::uint32_t& length)
{
    length = 0;
    const std::scoped_lock lock(m_monitor);
    ++m_in_use;
    const KTErr result = await_frame(buffer, length);
    --m_in_use;
    m_monitor.notify_all();
    return result;
}

void interface_link_type::interrupt_read()
{
    const std::scoped_lock lock(m_monitor);
    m_interrupted = true;
    m_monitor.notify_all();
}

void interface_link_type::close()
{
    const std::scoped_lock lock(m_monitor);
    m_closing = true;
    m_monitor.notify_all();
    m_monitor.wait([&] { return m_in_use == 0; });
    m_binding.reset();
}

void interface_link_type::close_watchers()
{
    // They go after the lock is released: one may be waiting for it.
    decltype(m_watchers) watchers;
    const std::scoped_lock lock(m_monitor);
    watchers.swap(m_watchers);
}

bool interface_link_type::make_usable()
{
    return !m_closing && m_binding && m_binding->make_usable();
}

KTErr interface_link_type::await_frame(std::span<std::uint8_t> buffer, std::uint32_t& length)
{
    const deadline_type deadline(
        std::chrono::milliseconds(std::max(static_cast<std::int32_t>(m_timeout_ms), 0)));
    if (!make_usable())
        return eFMFileNotOpened;

    while (!m_closing) {
        const KTErr result = m_binding->take_frame(buffer, length);
        if (result != eFMEndOfFile || m_timeout_ms == 0)
            return result;
        if (m_timeout_ms != no_timeout)
            m_monitor.wait_for(poll_period, [&] { return m_closing || m_interrupted; });
        if (std::exchange(m_interrupted, false) || deadline.has_passed())
            return eTimeOut;
    }
    return eFMFileNotOpened;
}

} // namespace Voxlane
