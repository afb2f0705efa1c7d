/*
 * Wraps the platform's critical section in two mutexes, one made at construction and one on
 * demand, and adds a lock that polls an atomic word.
 */
#include "foundation/threads/mutex.h"

#include "platform/sync.h"
#include "platform/thread.h"

namespace kvThread {

ThreadMutex::ThreadMutex() : m_section(std::make_unique<platform::CriticalSection>()) {}

// Defined here because the header only declares CriticalSection, and deleting one needs the
// complete type.
ThreadMutex::~ThreadMutex() = default;

void ThreadMutex::obtain()
{
    m_section->Enter();
}

void ThreadMutex::release()
{
    m_section->Leave();
}

ThreadMutexInited::ThreadMutexInited() = default;

ThreadMutexInited::~ThreadMutexInited() = default;

void ThreadMutexInited::init()
{
    // A repeated init keeps the section, which another thread may be holding.
    if (!m_section)
        m_section = std::make_unique<platform::CriticalSection>();
}

void ThreadMutexInited::uninit()
{
    m_section.reset();
}

bool ThreadMutexInited::is_init() const
{
    return m_section != nullptr;
}

void ThreadMutexInited::obtain()
{
    if (m_section)
        m_section->Enter();
}

bool ThreadMutexInited::tryobtain()
{
    return !m_section || m_section->TryEnter();
}

void ThreadMutexInited::release()
{
    // Calls must pair up on the same side of init(): an obtain before it enters nothing, so a
    // release after it would leave a section that was never entered.
    if (m_section)
        m_section->Leave();
}

KCAtomicLock& KCAtomicLock::operator=(const KCAtomicLock& other)
{
    // Copies the state, not the ownership: a copy of a taken lock is taken as well and needs its
    // own release.
    m_taken = other.m_taken.load();
    return *this;
}

bool KCAtomicLock::obtain(unsigned int tries)
{
    constexpr unsigned retry_pause_ms = 1000;

    for (;;) {
        // A failed exchange overwrites free with the value it found, so each try starts with a new
        // 0.
        if (std::uint32_t free = 0; m_taken.compare_exchange_strong(free, 1))
            return true;
        // With 3 tries there are two pauses, about 2 s in all; 0 wraps round to 4294967295.
        if (--tries == 0)
            return false;
        platform::SleepMilliseconds(retry_pause_ms);
    }
}

void KCAtomicLock::release()
{
    m_taken = 0;
}

} // namespace kvThread
