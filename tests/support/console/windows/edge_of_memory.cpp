#include "tests/support/console/edge_of_memory.h"

#include <windows.h>

namespace support {

EdgeOfMemory::EdgeOfMemory(std::size_t room)
{
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    const std::size_t page = system.dwPageSize;
    m_room = (room + page - 1) / page * page;
    m_size = m_room + page;
    m_start = static_cast<char*>(VirtualAlloc(nullptr, m_size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    if (!m_start)
        throw std::runtime_error("no memory with an edge");
    DWORD before;
    if (!VirtualProtect(m_start + m_room, page, PAGE_NOACCESS, &before)) {
        VirtualFree(m_start, 0, MEM_RELEASE);
        throw std::runtime_error("no edge to the memory");
    }
}

EdgeOfMemory::~EdgeOfMemory()
{
    VirtualFree(m_start, 0, MEM_RELEASE);
}

} // namespace support
