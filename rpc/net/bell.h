#pragma once

#include "rpc/net/context.h"

namespace rpc::net {

/// Wakes a thread that waits for readable sockets: a loopback socket that talks only to itself.
class Bell {
public:
    /// Throws std::system_error.
    explicit Bell(Context& context) : m_socket(context.io)
    {
        open(m_socket, udp::v4());
        m_socket.bind({asio::ip::address_v4::loopback(), 0});
        m_socket.connect(m_socket.local_endpoint());
        m_socket.non_blocking(true);
        m_handle = handle_of(m_socket);
    }

    /// From any thread. The handle is then readable until silence().
    void ring() const { platform::SendOnSocket(m_handle, "!"); }

    void silence() const
    {
        char ring[1];
        while (platform::ReceiveOnSocket(m_handle, ring).size != 0) {
        }
    }

    platform::Socket handle() const { return m_handle; }

private:
    udp::socket m_socket;
    platform::Socket m_handle;
};

} // namespace rpc::net
