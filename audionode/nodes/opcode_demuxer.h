#pragma once

#include "audionode/nodes/node.h"

#include <functional>

namespace Voxlane {

/// Takes one node's frames to its handlers, and refuses the commands that the node does not serve.
class opcode_demuxer_type {
public:
    opcode_demuxer_type(const protocol::packet_codec_type& codec, transport_type& transport)
        : m_codec(codec), m_transport(transport)
    {
    }

    /// For the opcode of the command that the handler takes. False when that has a handler.
    template <class Node, class Command>
    bool add_handler(bool (Node::*handler)(const Command&), Node& node)
    {
        const auto call = [handler, &node](const protocol::message_type& message) {
            return (node.*handler)(dynamic_cast<const Command&>(message));
        };
        return m_handlers.try_emplace(Command::opcode, call).second;
    }

    /// True when a handler took the message.
    bool demux(frame_view_type frame);

    /// True when the sender speaks the node's version. If not, a command is told which one that is.
    bool check_version(frame_view_type frame);

private:
    void refuse_opcode(const protocol::message_type& request);

    const protocol::packet_codec_type& m_codec;
    transport_type& m_transport;
    std::map<std::uint16_t, std::function<bool(const protocol::message_type&)>> m_handlers;
};

} // namespace Voxlane
