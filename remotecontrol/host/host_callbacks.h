#pragma once

#include "include/rpx.h"
#include "remotecontrol/host/callback_gate.h"

#include <list>

/// The only way into host code. Whoever calls through it holds no lock.
///
///     if (const auto progress = m_host[&RPX_CALLBACK_TABLE::progressProc]) {
///         DebugTrace(...);
///         progress(50);
///     }
class HostCallbacks {
public:
    /// One entry of the table, with the host's context bound. Calling an absent one does nothing.
    template <class Proc>
    class Callback {
    public:
        Callback(HostCallbacks& host, Proc proc) : m_host(host), m_proc(proc) {}

        explicit operator bool() const { return m_proc != nullptr; }

        template <class... Args>
        void operator()(Args... args) const
        {
            if (!m_proc)
                return;
            if (const CallbackGate::Pass pass{m_host.m_gate})
                m_proc(m_host.m_context, args...);
        }

    private:
        HostCallbacks& m_host;
        Proc m_proc;
    };

    HostCallbacks(const RPX_CALLBACK_TABLE& table, void* context) : m_table(table), m_context(context) {}

    template <class Proc>
    Callback<Proc> operator[](Proc RPX_CALLBACK_TABLE::*entry)
    {
        return {*this, m_table.*entry};
    }

    /// A completion that belongs to no request, traced under the reporter's name.
    void ReportCompletion(const char* reporter, int result);

    void ReportConnectionStatus(const RPX_CONNECTION_STATUS& status);

    CallbackGate& Gate() { return m_gate; }

private:
    using Records = std::list<RPX_CONNECTION_STATUS>;

    const RPX_CALLBACK_TABLE m_table;
    void* const m_context;
    CallbackGate m_gate;

    // A host may keep the connection record's address, so it lives as long as the core. There is a
    // second one only after two reports have overlapped: none changes under a running callback.
    kvThread::Monitor m_recordLock;
    Records m_idleRecords;
};
