#pragma once

#include "foundation/threads/monitor.h"

#include <boost/circular_buffer.hpp>

#include <cstdint>
#include <string>

namespace Voxlane {

/// A bounded queue whose producer never waits and whose consumer does.
class blocking_queue_type {
public:
    blocking_queue_type(std::string name, std::size_t capacity) : m_name(std::move(name)), m_items(capacity)
    {
    }
    ~blocking_queue_type();

    /// False when the queue is full and the item is dropped.
    bool push(std::uint32_t item);
    std::uint32_t pop();

    const std::string& name() const { return m_name; }

private:
    using index_list_type = boost::circular_buffer<std::uint32_t>;

    std::string m_name;
    kvThread::Monitor m_monitor;
    index_list_type m_items;
    bool m_had_drops = false;
};

} // namespace Voxlane
