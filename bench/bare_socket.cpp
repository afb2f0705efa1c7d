/*
 * Opens blocking loopback TCP sockets and moves whole messages over them, throwing where a step
 * fails. Listen and Connect take a socket from Open and wrap it before they use it, so that the
 * constructor's option is set first; Accept wraps the socket it gets in the same way. Copies share
 * one handle, since nothing here closes it.
 */
#include "bench/bare_socket.h"

#include "rpc/net/context.h"

namespace bench {
namespace {

void Require(bool succeeded, const char* step)
{
    if (!succeeded)
        throw std::runtime_error(std::string("a bare socket could not ") + step);
}

// Not an asio socket: that would be known to a reactor, and pay for it on every message.
platform::Socket Open()
{
    // Made on the first call only, and so before the first socket is opened.
    static const platform::SocketLibraryUse library;
    return platform::OpenPrivateSocket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
}

asio::ip::tcp::endpoint Loopback(int port)
{
    return {asio::ip::address_v4::loopback(), rpc::net::checked_port(port)};
}

} // namespace

BareSocket::BareSocket(platform::Socket socket) : m_socket(socket)
{
    // TCP_NODELAY sends small messages at once, without waiting to join them with later ones.
    const int on = 1;
    Require(setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, reinterpret_cast<const char*>(&on), sizeof on) == 0,
            "be opened");
}

BareSocket BareSocket::Listen(int port)
{
    const BareSocket bare(Open());
    const auto local = Loopback(port);
    Require(bind(bare.m_socket, local.data(), local.size()) == 0 && listen(bare.m_socket, 1) == 0, "listen");
    return bare;
}

BareSocket BareSocket::Connect(int port)
{
    const BareSocket bare(Open());
    const auto remote = Loopback(port);
    Require(connect(bare.m_socket, remote.data(), remote.size()) == 0, "connect");
    return bare;
}

BareSocket BareSocket::Accept() const
{
    return BareSocket(platform::AcceptPrivateSocket(m_socket));
}

void BareSocket::Send(const std::string& bytes) const
{
    Require(platform::SendOnSocket(m_socket, bytes).size == bytes.size(), "send");
}

void BareSocket::Receive(std::string& bytes) const
{
    // The caller's size says how much to read, since TCP keeps no message boundaries: 56 bytes may
    // arrive as 40 and then 16. An empty string reads nothing.
    for (std::span<char> rest = bytes; !rest.empty();) {
        const std::size_t size = platform::ReceiveOnSocket(m_socket, rest).size;
        // A size of zero would leave the loop where it is for ever.
        Require(size != 0, "receive");
        rest = rest.subspan(size);
    }
}

} // namespace bench
