// The system's locks and condition variable.
#pragma once

#include <chrono>
#include <memory>

namespace platform {

/// A lock that its holder may take again.
class CriticalSection {
public:
    CriticalSection();
    ~CriticalSection();

    void Enter();
    bool TryEnter();
    void Leave();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

/// A plain lock with a condition variable. A wait may end for no reason.
class ConditionLock {
public:
    ConditionLock();
    ~ConditionLock();

    void Lock();
    void Unlock();

    void Wait();
    void WaitFor(std::chrono::milliseconds limit);
    void WakeAll();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace platform
