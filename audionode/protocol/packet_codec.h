#pragma once

#include "audionode/protocol/message_factory.h"
#include "audionode/protocol/packet_process_dispatcher.h"

namespace Voxlane::protocol {

/// Turns messages into frames and back. The nodes fill it as they are built; after that it is only read.
class packet_codec_type {
public:
    /// Knows the bare header and the bare response, neither of which has a factory key.
    packet_codec_type();

    /// False, and no change, for a class that is there already.
    template <class M>
    bool register_message()
    {
        return register_dispatchers<M>() && m_factory.add<M>();
    }

    template <class... M>
    void register_messages()
    {
        (register_message<M>(), ...);
    }

    /// Leaves the buffer empty for a class that is not registered.
    void packetize_to_buffer(const message_type& message, msg_buffer_type& buffer) const;

    /// Null when no registered class fits the frame.
    std::unique_ptr<message_type> create_from_packet(frame_view_type frame) const;

private:
    template <class M>
    bool register_dispatchers()
    {
        return m_writers.register_dispatcher<M>() && m_readers.register_dispatcher<M>();
    }

    void read(message_type& message, frame_view_type frame) const;

    packet_process_dispatcher_type<packetizer_type::packet_processor_type> m_writers;
    packet_process_dispatcher_type<depacketizer_type::packet_processor_type> m_readers;
    message_factory_type m_factory;
};

} // namespace Voxlane::protocol
