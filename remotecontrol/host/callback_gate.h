#pragma once

#include "foundation/threads/monitor.h"
#include "foundation/threads/thread.h"

#include <functional>
#include <vector>

/// Knows which threads are inside host code, and can keep all others out for good.
class CallbackGate {
public:
    /// Held around a call into the host, or around a step that ends in one and must not be cut in
    /// two by the gate's closing. False once the gate has closed, but for the thread that closed it.
    class Pass {
    public:
        explicit Pass(CallbackGate& gate) : m_gate(gate), m_entered(gate.Enter()) {}
        Pass(const Pass&) = delete;
        ~Pass();

        explicit operator bool() const { return m_entered; }

    private:
        CallbackGate& m_gate;
        const bool m_entered;
    };

    /// Waits until no callback runs, then closes if `confirm` agrees. Meanwhile threads stand still
    /// on their way in or out, so what they do next already follows from the decision. The caller
    /// alone may still go in afterwards: it has what is left to say.
    /// False, with the gate open again, when the caller is itself inside, another thread is closing,
    /// or a callback outlasts the patience: it may be waiting for a lock that the caller holds.
    bool Close(std::chrono::milliseconds patience, const std::function<bool()>& confirm);

private:
    enum class State { Open, Closing, Closed };

    bool Enter();
    void Leave();
    bool IsCallerInside() const;
    void AwaitDecision();

    kvThread::Monitor m_monitor;
    State m_state = State::Open;
    std::vector<kvThread::KCThreadRef> m_inside; // a thread appears once for each nested callback
    kvThread::KCThreadRef m_closer;
};
