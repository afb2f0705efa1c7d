#include "audionode/identify/blocking_queue.h"

#include "audionode/diagnostics/logger.h"

namespace Voxlane {

blocking_queue_type::~blocking_queue_type()
{
    if (m_had_drops)
        log_line(log_level::trace, "blocking q ", this, " had drops\n");
}

bool blocking_queue_type::push(std::uint32_t item)
{
    const std::scoped_lock lock(m_monitor);
    if (m_items.full()) {
        m_had_drops = true;
        log_line(log_level::trace, "blocking queue ", this, " drops an item");
        return false;
    }
    m_items.push_back(item);
    m_monitor.notify_all();
    return true;
}

std::uint32_t blocking_queue_type::pop()
{
    const std::scoped_lock lock(m_monitor);
    m_monitor.wait([&] { return !m_items.empty(); });
    const std::uint32_t item = m_items.front();
    m_items.pop_front();
    return item;
}

} // namespace Voxlane
