#pragma once

#include "audionode/nodes/node_registry.h"
#include "foundation/threads/worker.h"

namespace Voxlane {

/// The loop that takes frames from the transport to the registry. Every node's handlers run in it.
class msg_listener_type final {
public:
    msg_listener_type(transport_type& transport, node_registry_type& registry)
        : m_transport(transport), m_registry(registry)
    {
    }
    ~msg_listener_type() { stop(); }

    /// In this thread it returns when it is stopped. Otherwise false means that no thread started.
    bool start(bool in_this_thread);

    /// Waits for the listener's own thread, but not for the end of a receive time-out.
    void stop();

private:
    void run();
    void set_stop(bool stop);
    /// False, at once, when the loop is to stop.
    bool carry_on_after(std::chrono::milliseconds pause);

    transport_type& m_transport;
    node_registry_type& m_registry;
    // Not the worker's flag, since the loop can run without the worker.
    kvThread::Monitor m_monitor;
    bool m_stop = false;
    kvThread::Worker m_worker;
};

} // namespace Voxlane
