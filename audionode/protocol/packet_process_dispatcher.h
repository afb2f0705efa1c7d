#pragma once

#include "audionode/protocol/message.h"

#include <map>
#include <typeindex>

namespace Voxlane::protocol {

/// Takes a message to the writer, or the reader, of its own class.
template <class Processor>
class packet_process_dispatcher_type {
    using stream_type = typename Processor::stream_type;
    template <class M>
    using reference = typename Processor::template reference<M>;
    using dispatcher_type = void (*)(reference<message_type>, stream_type&);

public:
    /// True when the class has a dispatcher afterwards.
    template <class M>
    bool register_dispatcher()
    {
        m_dispatchers.try_emplace(typeid(M), &dispatch<M>);
        return m_dispatchers.contains(typeid(M));
    }

    /// Does nothing for a class that is not registered.
    void process(reference<message_type> message, stream_type& stream) const
    {
        if (const auto found = m_dispatchers.find(typeid(message)); found != m_dispatchers.end())
            found->second(message, stream);
    }

private:
    template <class M>
    static void dispatch(reference<message_type> message, stream_type& stream)
    {
        Processor::process(static_cast<reference<M>>(message), stream);
    }

    std::map<std::type_index, dispatcher_type> m_dispatchers;
};

} // namespace Voxlane::protocol
