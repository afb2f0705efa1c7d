// Memory that ends where the console's readable memory does.
#pragma once

#include <cstddef>
#include <stdexcept>

namespace support {

/// Zeroed room of at least the size asked for, right before a page that may not be read, so that
/// reading one byte beyond the room faults at once. Each build has its own way to make it.
class EdgeOfMemory {
public:
    /// Throws std::runtime_error when the system gives no such memory.
    explicit EdgeOfMemory(std::size_t room);
    EdgeOfMemory(const EdgeOfMemory&) = delete;
    EdgeOfMemory& operator=(const EdgeOfMemory&) = delete;
    ~EdgeOfMemory();

    /// `count` objects whose last byte is the last one that may be read.
    template <class T>
    T* Last(std::size_t count = 1) const
    {
        if (count * sizeof(T) > m_room)
            throw std::length_error("beyond the room before the edge");
        return reinterpret_cast<T*>(m_start + m_room - count * sizeof(T));
    }

private:
    char* m_start;
    std::size_t m_room;
    std::size_t m_size; ///< the room and the page after it
};

} // namespace support
