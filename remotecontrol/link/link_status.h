#pragma once

#include "foundation/threads/monitor.h"
#include "include/rpx.h"

#include <string>

/// What the host is told about the link, and the mirror that falls with it.
class LinkStatus {
public:
    struct Fields {
        RPX_CONNECTION_STATUS record{};
        /// The peer that is being mirrored to.
        std::string pendingMirrorPeer;
        /// The peer that was being mirrored to when the link fell.
        std::string peerToRemove;
    };

    /// Runs `access` on the fields under their lock, and answers a copy of what it answers.
    template <class Access>
    auto With(Access access)
    {
        const std::scoped_lock lock(m_lock);
        return access(m_fields);
    }

    RPX_CONNECTION_STATUS Record()
    {
        return With([](Fields& fields) { return fields.record; });
    }

private:
    kvThread::Monitor m_lock;
    Fields m_fields;
};
