#pragma once

#include "foundation/threads/mutex.h"

namespace kvThread {

/// A condition with a mutex of its own, which a derived class holds around the state it waits for.
/// A signal reaches only threads that wait at that moment, and no wait ends without one.
class KV_API ThreadConditionSignal : public noncopyableobject {
public:
    ThreadConditionSignal();
    ~ThreadConditionSignal();

    /// The caller holds the mutex; it is free during the wait and held again on return.
    void await_condition();
    /// The same within a limit, rounded to milliseconds. False when the time ran out.
    bool await_condition(int microseconds);

    void signal_condition_single();
    /// Returns once every thread that was waiting has woken. The caller holds the mutex.
    void signal_condition_broadcast();

protected:
    void obtain_mutex();
    bool tryobtain_mutex();
    void release_mutex();

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace kvThread
