#include "audionode/nodes/msg_listener.h"

namespace Voxlane {
namespace {

/// Without the driver a receive fails at once, and the loop runs at a raised priority.
constexpr std::chrono::milliseconds pause_after_error{100};
constexpr std::chrono::milliseconds no_pause{0};

} // namespace

bool msg_listener_type::start(bool in_this_thread)
{
    set_stop(false);
    if (!in_this_thread)
        return m_worker.start([this] { run(); }, kvThread::priority_above_normal);
    run();
    return true;
}

void msg_listener_type::stop()
{
    set_stop(true);
    m_transport.interrupt_receive();
    m_worker.stop();
}

void msg_listener_type::run()
{
    msg_buffer_type buffer;
    for (auto pause = no_pause; carry_on_after(pause);) {
        const transport_result result = m_transport.recieve_msg(buffer);
        if (result == transport_result::ok)
            m_registry.handle_frame(buffer.frame());
        pause = result == transport_result::failed ? pause_after_error : no_pause;
    }
}

void msg_listener_type::set_stop(bool stop)
{
    const std::scoped_lock lock(m_monitor);
    m_stop = stop;
    m_monitor.notify_all();
}

bool msg_listener_type::carry_on_after(std::chrono::milliseconds pause)
{
    const std::scoped_lock lock(m_monitor);
    return !m_monitor.wait_for(pause, [&] { return m_stop; });
}

} // namespace Voxlane
