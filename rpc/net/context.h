#pragma once

#include "platform/socket_io.h"
#include "rpc/error.h"
#include "rpc/net/asio.h"

namespace rpc::net {

using asio::ip::tcp;
using asio::ip::udp;

/// What sockets need around them; it must outlive them.
struct Context {
    Context();

    platform::SocketLibraryUse library;
    asio::io_context io;
};

/// Gives an asio socket or acceptor a socket that child processes do not inherit, as its own would be.
template <class Socket>
void open(Socket& socket, const typename Socket::protocol_type& protocol)
{
    const auto handle = platform::OpenPrivateSocket(protocol.family(), protocol.type(), protocol.protocol());
    if (handle == platform::kNoSocket)
        throw std::system_error(asio::error::no_descriptors);
    socket.assign(protocol, handle);
}

platform::Socket handle_of(auto& socket)
{
    return static_cast<platform::Socket>(socket.native_handle());
}

/// Runs steps that use asio, and reports their failure as an Error.
decltype(auto) failing_as(ErrorId id, auto steps)
{
    try {
        return steps();
    } catch (const std::system_error& error) {
        throw Error(id, error.what());
    }
}

/// Throws std::system_error for a number that is no port.
std::uint16_t checked_port(int port);

/// As Caller::address has it.
std::string caller_text(const asio::ip::address& address);

} // namespace rpc::net
