#include "audionode/identify/led_thread.h"

namespace Voxlane {
namespace {

constexpr unsigned full_queue_retry_ms = 1;

void deliver_items(remote_point_led_controller_type& controller, identify_sink_type* sink)
{
    for (;;) {
        const identify_item item = controller.pop_item();
        if (item != identify_item::on && item != identify_item::off)
            return;
        if (sink)
            item == identify_item::on ? sink->identify_on() : sink->identify_off();
    }
}

} // namespace

led_thread_type::~led_thread_type()
{
    // A full queue has room again as soon as the sink returns.
    while (m_worker.is_running() && !m_controller->push_item(identify_item::stop))
        kvThread::sleep_milliseconds(full_queue_retry_ms);
    m_worker.stop();
}

bool led_thread_type::start(identify_sink_type* sink, remote_point_led_controller_type& controller)
{
    if (!m_worker.start([&controller, sink] { deliver_items(controller, sink); }))
        return false;
    m_controller = &controller;
    return true;
}

} // namespace Voxlane
