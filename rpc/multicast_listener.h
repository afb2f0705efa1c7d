#pragma once

#include "rpc/servant.h"

#include <memory>

namespace rpc {

/// Serves the calls sent to an IPv4 multicast group, one after the other on a thread of its own, for
/// as long as it lives. Other listeners on this machine may share the port.
class MulticastListener {
public:
    /// Joins the group on the adapter with that IPv4 address; "0.0.0.0" lets the system choose.
    /// Throws Error.
    MulticastListener(Servant servant, std::string_view group, int port, std::string_view adapter);
    /// Waits for nothing but a servant that is running, which therefore must not be the caller.
    ~MulticastListener();

private:
    class Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace rpc
