#include "tests/support/console/edge_of_memory.h"

#include <sys/mman.h>
#include <unistd.h>

namespace support {

EdgeOfMemory::EdgeOfMemory(std::size_t room)
{
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    m_room = (room + page - 1) / page * page;
    m_size = m_room + page;
    void* start = mmap(nullptr, m_size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (start == MAP_FAILED)
        throw std::runtime_error("no memory with an edge");
    m_start = static_cast<char*>(start);
    if (mprotect(m_start + m_room, page, PROT_NONE) != 0) {
        munmap(m_start, m_size);
        throw std::runtime_error("no edge to the memory");
    }
}

EdgeOfMemory::~EdgeOfMemory()
{
    munmap(m_start, m_size);
}

} // namespace support
