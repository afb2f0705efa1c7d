#include "platform/shared_memory.h"

#include "platform/windows/handle.h"

namespace platform {

struct SharedMemory::State {
    Handle mapping;
    std::unique_ptr<void, decltype(&UnmapViewOfFile)> view{nullptr, UnmapViewOfFile};
};

SharedMemory::SharedMemory() : m_state(std::make_unique<State>()) {}

SharedMemory::~SharedMemory() = default;

bool SharedMemory::Open(const char* name, std::size_t size)
{
    m_state->mapping =
        Handle(CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, size, name));
    if (m_state->mapping)
        m_state->view.reset(MapViewOfFile(m_state->mapping.Get(), FILE_MAP_ALL_ACCESS, 0, 0, size));
    return m_state->view != nullptr;
}

void* SharedMemory::Data() const
{
    return m_state->view.get();
}

struct NamedMutex::State {
    Handle mutex;
};

NamedMutex::NamedMutex() : m_state(std::make_unique<State>()) {}

NamedMutex::~NamedMutex() = default;

bool NamedMutex::Open(const char* name)
{
    m_state->mutex = Handle(CreateMutexA(nullptr, FALSE, name));
    return static_cast<bool>(m_state->mutex);
}

NamedMutex::Outcome NamedMutex::Acquire(std::chrono::milliseconds limit)
{
    switch (WaitForSingleObject(m_state->mutex.Get(), static_cast<DWORD>(limit.count()))) {
    case WAIT_OBJECT_0: return Outcome::Acquired;
    case WAIT_ABANDONED: return Outcome::Abandoned;
    default: return Outcome::Failed;
    }
}

void NamedMutex::Release()
{
    ReleaseMutex(m_state->mutex.Get());
}

} // namespace platform
