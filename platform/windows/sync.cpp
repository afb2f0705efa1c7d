#include "platform/sync.h"

#include <windows.h>

#include <algorithm>

namespace platform {

struct CriticalSection::State {
    State() { InitializeCriticalSection(&section); }
    ~State() { DeleteCriticalSection(&section); }
    CRITICAL_SECTION section;
};

CriticalSection::CriticalSection() : m_state(std::make_unique<State>()) {}

CriticalSection::~CriticalSection() = default;

void CriticalSection::Enter()
{
    EnterCriticalSection(&m_state->section);
}

bool CriticalSection::TryEnter()
{
    return TryEnterCriticalSection(&m_state->section);
}

void CriticalSection::Leave()
{
    LeaveCriticalSection(&m_state->section);
}

struct ConditionLock::State {
    SRWLOCK lock = SRWLOCK_INIT;
    CONDITION_VARIABLE condition = CONDITION_VARIABLE_INIT;
};

ConditionLock::ConditionLock() : m_state(std::make_unique<State>()) {}

ConditionLock::~ConditionLock() = default;

void ConditionLock::Lock()
{
    AcquireSRWLockExclusive(&m_state->lock);
}

void ConditionLock::Unlock()
{
    ReleaseSRWLockExclusive(&m_state->lock);
}

void ConditionLock::Wait()
{
    SleepConditionVariableSRW(&m_state->condition, &m_state->lock, INFINITE, 0);
}

void ConditionLock::WaitFor(std::chrono::milliseconds limit)
{
    const auto finite = static_cast<DWORD>(std::clamp<std::int64_t>(limit.count(), 0, INFINITE - 1));
    SleepConditionVariableSRW(&m_state->condition, &m_state->lock, finite, 0);
}

void ConditionLock::WakeAll()
{
    WakeAllConditionVariable(&m_state->condition);
}

} // namespace platform
