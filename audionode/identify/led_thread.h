#pragma once

#include "audionode/identify/identify_sink.h"
#include "audionode/identify/led_controller.h"
#include "foundation/threads/worker.h"

namespace Voxlane {

/// The identify thread, which hands the controller's items to the sink.
class led_thread_type {
public:
    /// Waits until what was queued is delivered and the thread is gone.
    ~led_thread_type();

    /// Without a sink the items are discarded. False when the thread runs already or did not start.
    bool start(identify_sink_type* sink, remote_point_led_controller_type& controller);

private:
    remote_point_led_controller_type* m_controller = nullptr;
    kvThread::Worker m_worker;
};

} // namespace Voxlane
