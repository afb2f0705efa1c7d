// The other end of a connection, played byte by byte.
#pragma once

#include "rpc/net/stream.h"
#include "tests/support/wait.h"

#include <cstring>
#include <future>
#include <optional>

namespace rpc::test {

inline const std::string loopback = "127.0.0.1";

/// Spaces are skipped.
inline std::string from_hex(std::string hex)
{
    std::erase(hex, ' ');
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

inline const std::string empty_result = from_hex("05000000 0202000000");

/// The id of the Error that it throws.
std::optional<ErrorId> failure_of(auto action)
{
    try {
        action();
        return std::nullopt;
    } catch (const Error& error) {
        return error.id();
    }
}

inline net::Context& context()
{
    static net::Context shared;
    return shared;
}

inline net::tcp::endpoint loopback_at(int port)
{
    return {asio::ip::address_v4::loopback(), net::checked_port(port)};
}

/// Throws when the other side keeps it waiting.
class RawConnection {
public:
    explicit RawConnection(net::tcp::socket socket) : m_stream(std::move(socket)) {}
    explicit RawConnection(int port) : m_stream(connected_to(port)) {}

    void send(std::string_view bytes) { m_stream.send(bytes, deadline()); }

    /// With its length.
    std::string receive_frame()
    {
        const std::string prefix = receive(sizeof(std::uint32_t));
        std::uint32_t length;
        std::memcpy(&length, prefix.data(), sizeof length);
        return prefix + receive(length);
    }

    std::string exchange(std::string_view request)
    {
        send(request);
        return receive_frame();
    }

    /// Waits for the other side to close, or to send something after all.
    bool gets_closed()
    {
        const auto failure = failure_of([&] { receive(1); });
        return failure == ErrorId::peer_closed || failure == ErrorId::receive_failed;
    }

    void say_goodbye() { m_stream.say_goodbye(); }

private:
    static net::Deadline deadline() { return net::Clock::now() + support::kPatience; }

    static net::tcp::socket connected_to(int port)
    {
        net::tcp::socket socket(context().io);
        socket.connect(loopback_at(port));
        return socket;
    }

    std::string receive(std::size_t size)
    {
        std::string bytes(size, '\0');
        for (std::span<char> rest = bytes; !rest.empty();)
            rest = rest.subspan(m_stream.receive(rest, deadline()));
        return bytes;
    }

    net::Stream m_stream;
};

class RawListener {
public:
    RawListener() : m_acceptor(context().io, loopback_at(0)) {}

    int port() const { return m_acceptor.local_endpoint().port(); }

    RawConnection accept()
    {
        if (!support::Eventually([&] { return platform::IsSocketReadable(net::handle_of(m_acceptor)); }))
            throw std::runtime_error("nobody connected");
        return RawConnection(m_acceptor.accept());
    }

private:
    net::tcp::acceptor m_acceptor;
};

/// A member of a multicast group, on one adapter.
class RawMember {
public:
    RawMember(const char* group, int port, const char* adapter)
        : m_group(asio::ip::make_address(group), net::checked_port(port))
    {
        const auto local = asio::ip::make_address_v4(adapter);
        m_socket.set_option(net::udp::socket::reuse_address(true));
        m_socket.bind({net::udp::v4(), m_group.port()});
        m_socket.set_option(asio::ip::multicast::join_group(m_group.address().to_v4(), local));
        m_socket.set_option(asio::ip::multicast::outbound_interface(local));
    }

    void send(const std::string& datagram) { m_socket.send_to(asio::buffer(datagram), m_group); }

    std::string receive()
    {
        if (!support::Eventually([&] { return platform::IsSocketReadable(net::handle_of(m_socket)); }))
            throw std::runtime_error("no datagram came");
        std::string datagram(1024, '\0');
        datagram.resize(m_socket.receive(asio::buffer(datagram)));
        return datagram;
    }

private:
    net::udp::endpoint m_group;
    net::udp::socket m_socket{context().io, net::udp::v4()};
};

/// Runs a client's part beside the test's own.
auto in_background(auto action)
{
    return std::async(std::launch::async, [action] { return failure_of(action); });
}

} // namespace rpc::test
