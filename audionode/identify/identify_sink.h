#pragma once

namespace Voxlane {

/// Receives a peer's requests that this device show itself: in order, on a thread that does nothing else.
class identify_sink_type {
public:
    virtual void identify_on() = 0;
    virtual void identify_off() = 0;

protected:
    ~identify_sink_type() = default;
};

} // namespace Voxlane
