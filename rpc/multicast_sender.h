#pragma once

#include "rpc/method.h"
#include "rpc/writer.h"

#include <functional>
#include <memory>

namespace rpc {

/// Sends one-way calls to an IPv4 multicast group. One thread at a time may use it.
class MulticastSender {
public:
    /// The datagrams leave through the adapter with that IPv4 address; "0.0.0.0" lets the system choose.
    /// Throws Error.
    MulticastSender(std::string_view binding, std::string_view group, int port, std::string_view adapter);
    ~MulticastSender();

    /// Never waits. Throws Error when the datagram could not be sent.
    template <int Id, class... Params, class... Args>
    void call(Method<Id, Params...>, Args&&... arguments)
    {
        static_assert((ArgumentFor<Args, Params> && ...), "the arguments are not the method's");
        send(Id, [&](Writer& out) { out(static_cast<const Params&>(arguments)...); });
    }

private:
    void send(int method, const std::function<void(Writer&)>& arguments);

    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

} // namespace rpc
