#include "platform/sync.h"

#include <condition_variable>
#include <mutex>

namespace platform {

struct CriticalSection::State : std::recursive_mutex {};

CriticalSection::CriticalSection() : m_state(std::make_unique<State>()) {}

CriticalSection::~CriticalSection() = default;

void CriticalSection::Enter()
{
    m_state->lock();
}

bool CriticalSection::TryEnter()
{
    return m_state->try_lock();
}

void CriticalSection::Leave()
{
    m_state->unlock();
}

struct ConditionLock::State {
    // ThreadSanitizer forgets a lock's history only when told of its end, which std::mutex never does.
    ~State() { pthread_mutex_destroy(mutex.native_handle()); }
    std::mutex mutex;
    std::condition_variable condition;
};

ConditionLock::ConditionLock() : m_state(std::make_unique<State>()) {}

ConditionLock::~ConditionLock() = default;

void ConditionLock::Lock()
{
    m_state->mutex.lock();
}

void ConditionLock::Unlock()
{
    m_state->mutex.unlock();
}

void ConditionLock::Wait()
{
    std::unique_lock held(m_state->mutex, std::adopt_lock);
    m_state->condition.wait(held);
    held.release();
}

void ConditionLock::WaitFor(std::chrono::milliseconds limit)
{
    std::unique_lock held(m_state->mutex, std::adopt_lock);
    m_state->condition.wait_for(held, limit);
    held.release();
}

void ConditionLock::WakeAll()
{
    m_state->condition.notify_all();
}

} // namespace platform
