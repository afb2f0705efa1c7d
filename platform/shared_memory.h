// Memory and a mutex that processes share by name. Whoever opens a name first creates the object.
#pragma once

#include <chrono>
#include <memory>

namespace platform {

class SharedMemory {
public:
    SharedMemory();
    ~SharedMemory();

    /// New memory is all zero.
    bool Open(const char* name, std::size_t size);
    void* Data() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

class NamedMutex {
public:
    enum class Outcome {
        Acquired,
        Abandoned, ///< acquired too, but its last holder ended without releasing it
        Failed,
    };

    NamedMutex();
    ~NamedMutex();

    bool Open(const char* name);
    Outcome Acquire(std::chrono::milliseconds limit);
    void Release();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace platform
