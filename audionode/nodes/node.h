#pragma once

#include "audionode/protocol/packet_codec.h"
#include "audionode/transport/transport.h"
#include "foundation/threads/mutex.h"

namespace Voxlane {

enum class node_status : std::uint32_t { uninitialized = 0, initialized = 1 };

/// What a frame's destination number names. Once built, a node is called by the listener's thread alone.
class node_type : kvThread::noncopyableobject {
public:
    virtual ~node_type() = default;

    virtual void handle_packet(frame_view_type frame) = 0;
    /// For the registry's observers: a frame that is not of this protocol.
    virtual void on_foreign_frame(frame_view_type) {}

    std::uint16_t number() const { return m_number; }

protected:
    node_type(transport_type& transport, protocol::packet_codec_type& codec, std::uint16_t number)
        : m_transport(transport), m_codec(codec), m_number(number)
    {
    }

    transport_type& m_transport;
    protocol::packet_codec_type& m_codec;
    node_status m_status = node_status::uninitialized;

private:
    std::uint16_t m_number;
};

/// True when the frame went out.
inline bool send_message(transport_type& transport, const protocol::packet_codec_type& codec,
                         const protocol::message_type& message)
{
    msg_buffer_type buffer;
    codec.packetize_to_buffer(message, buffer);
    return transport.send_msg(buffer) == transport_result::ok;
}

} // namespace Voxlane
