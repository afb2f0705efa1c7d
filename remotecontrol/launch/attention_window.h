#pragma once

#include "foundation/threads/worker.h"
#include "remotecontrol/core_state.h"
#include "remotecontrol/host/host_callbacks.h"

/// A hidden window, on a thread of its own, that hears the rack host's broadcast for the user's
/// attention. It lives while the rack host starts, and while the attention flag is set.
class AttentionWindow {
public:
    AttentionWindow(const CoreState& state, HostCallbacks& host) : m_state(state), m_host(host) {}
    ~AttentionWindow() { Close(); }

    /// Returns once a window listens. There is never more than one.
    void Open();
    /// Nobody may call Open during or after it.
    void Close();

private:
    enum class Phase { Closed, Opening, Listening };

    void PXNeedsAttentionThreadFunc();
    bool GoOn(bool possible);

    const CoreState& m_state;
    HostCallbacks& m_host;

    kvThread::Monitor m_monitor;
    Phase m_phase = Phase::Closed;
    kvThread::Worker m_thread;
};
