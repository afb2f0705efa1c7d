#pragma once

#include "audionode/nodes/node.h"

namespace Voxlane {

/// The nodes of one adapter, and the sorting of its frames. It is filled before the listener starts,
/// and owns no node.
class node_registry_type {
public:
    node_registry_type(const protocol::packet_codec_type& codec, transport_type& transport)
        : m_codec(codec), m_transport(transport)
    {
    }

    /// False when the node's number is taken.
    bool add_node(node_type& node);

    /// A frame of this protocol goes to its node; a broadcast of another kind earns the advert.
    void handle_frame(frame_view_type frame);

    /// False when no node has the frame's destination number.
    bool dispatch_to_node(frame_view_type frame);
    void notify_observers(frame_view_type frame);

    /// Tells a peer which version of the protocol this adapter speaks.
    void send_version_advert(const mac_address_type& peer);

private:
    std::map<std::uint16_t, node_type*> m_nodes;
    const protocol::packet_codec_type& m_codec;
    transport_type& m_transport;
    /// No node of this library observes.
    std::map<std::uint16_t, node_type*> m_observers;
};

} // namespace Voxlane
