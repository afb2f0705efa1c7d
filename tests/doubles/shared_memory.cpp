#include "tests/doubles/shared_memory.h"
#include "platform/shared_memory.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace platform {
namespace {

/// A named object lives while anybody has it open.
template <class Object, class... Args>
std::shared_ptr<Object> OpenNamed(const char* name, Args... arguments)
{
    static std::mutex mutex;
    static std::map<std::string, std::weak_ptr<Object>> objects;

    const std::scoped_lock lock(mutex);
    auto object = objects[name].lock();
    if (!object)
        objects[name] = object = std::make_shared<Object>(arguments...);
    return object;
}

struct Mutex {
    std::mutex guard;
    std::condition_variable released;
    bool held = false;
};

} // namespace

struct SharedMemory::State {
    std::shared_ptr<std::vector<std::byte>> bytes;
};

SharedMemory::SharedMemory() : m_state(std::make_unique<State>()) {}

SharedMemory::~SharedMemory() = default;

bool SharedMemory::Open(const char* name, std::size_t size)
{
    if (doubles::sharedMemoryDenied)
        return false;
    m_state->bytes = OpenNamed<std::vector<std::byte>>(name, size);
    return true;
}

void* SharedMemory::Data() const
{
    return m_state->bytes->data();
}

struct NamedMutex::State {
    std::shared_ptr<Mutex> mutex;
};

NamedMutex::NamedMutex() : m_state(std::make_unique<State>()) {}

NamedMutex::~NamedMutex() = default;

bool NamedMutex::Open(const char* name)
{
    m_state->mutex = OpenNamed<Mutex>(name);
    return true;
}

NamedMutex::Outcome NamedMutex::Acquire(std::chrono::milliseconds limit)
{
    Mutex& mutex = *m_state->mutex;
    std::unique_lock lock(mutex.guard);
    if (!mutex.released.wait_for(lock, limit, [&] { return !mutex.held; }))
        return Outcome::Failed;
    mutex.held = true;
    return Outcome::Acquired;
}

void NamedMutex::Release()
{
    Mutex& mutex = *m_state->mutex;
    const std::scoped_lock lock(mutex.guard);
    mutex.held = false;
    mutex.released.notify_all();
}

} // namespace platform
