// The library's presence on the Voxlane audio network: all that the core needs of this folder.
#pragma once

#include "audionode/connection_info.h"
#include "audionode/identify/identify_sink.h"
#include "audionode/ip_address.h"

#include <memory>
#include <string>

namespace Voxlane {

/// Runs the node on one adapter at a time. Any thread but the sink's may call any member.
class RemoteVLHandler {
public:
    /// Stops the node.
    virtual ~RemoteVLHandler() = default;

    /// Stops a running node, then starts one that answers enquirers with a copy of `connection_info`.
    /// False, with nothing running, when the text is no MAC address, the driver is missing or of
    /// another version, it does not serve that adapter, or no thread is to be had.
    /// `flag` has no effect. `sink` may be null; otherwise it lives until the node is stopped.
    virtual bool start(const std::string& adapter_mac, const connection_info_type& connection_info, bool flag,
                       identify_sink_type* sink) = 0;

    /// Returns once the node's threads are gone and the driver is let go. Harmless when nothing runs.
    virtual void stop() = 0;
};

/// Also starts the socket library. Null when there is no memory.
std::unique_ptr<RemoteVLHandler> create_remote_vl_handler();

} // namespace Voxlane
