// The published locks. The two mutexes are recursive.
#pragma once

#include "foundation/export.h"

#include <atomic>
#include <cstdint>
#include <memory>

namespace platform {
class CriticalSection;
}

namespace kvThread {

class KV_API noncopyableobject {
public:
    noncopyableobject(const noncopyableobject&) = delete;
    noncopyableobject& operator=(const noncopyableobject&) = delete;

protected:
    noncopyableobject() = default;
};

class KV_API ThreadMutex {
public:
    ThreadMutex();
    ~ThreadMutex();

    void obtain();
    void release();

private:
    std::unique_ptr<platform::CriticalSection> m_section;
};

/// A mutex that does nothing until init(), which its owner calls before another thread can see it.
class KV_API ThreadMutexInited : public noncopyableobject {
public:
    ThreadMutexInited();
    ~ThreadMutexInited();

    void init();
    void uninit();
    bool is_init() const;

    void obtain();
    /// True when taken, and before init().
    bool tryobtain();
    void release();

private:
    std::unique_ptr<platform::CriticalSection> m_section;
};

/// Holds either mutex for a scope.
template <class Mutex>
class [[nodiscard]] ScopedLock : noncopyableobject {
public:
    explicit ScopedLock(Mutex& mutex) : m_mutex(mutex) { m_mutex.obtain(); }
    ~ScopedLock() { m_mutex.release(); }

private:
    Mutex& m_mutex;
};

/// A lock of one word, for rare contention: a failed try sleeps a whole second.
class KV_API KCAtomicLock {
public:
    KCAtomicLock() = default;
    KCAtomicLock& operator=(const KCAtomicLock& other);

    /// False after so many failed tries; 0 tries practically for ever.
    bool obtain(unsigned int tries);
    void release();

private:
    std::atomic<std::uint32_t> m_taken{0};
};

} // namespace kvThread
