#pragma once

#include "audionode/identify/blocking_queue.h"

namespace Voxlane {

enum class identify_item : std::uint32_t { off = 0, on = 1, stop = 255 };

/// Carries identify requests from the listener, which must not wait, to the identify thread.
class remote_point_led_controller_type {
public:
    // Each answers whether the item was queued.
    bool led_on() { return push_item(identify_item::on); }
    bool led_off() { return push_item(identify_item::off); }
    bool push_item(identify_item item) { return m_queue.push(static_cast<std::uint32_t>(item)); }

    /// Waits for one.
    identify_item pop_item() { return identify_item{m_queue.pop()}; }

    bool eth_led_capable() const { return true; }

private:
    static constexpr std::size_t capacity = 20;

    blocking_queue_type m_queue{"identify_q", capacity};
};

} // namespace Voxlane
