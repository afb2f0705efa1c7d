/*
 * Listens to the discovery group and sends datagrams to it, so that tests can play the rack host
 * without using the library's own code for that. One socket receives what goes to the group; the
 * other sends, and gets the answers to its pings. What was heard piles up over the object's life,
 * so counts cover everything since it was made.
 */
#pragma once

#include "rpc/net/context.h"
#include "tests/support/network.h"
#include "tests/support/wait.h"

#include <boost/algorithm/hex.hpp>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

/// A rack host's place in the discovery group, on bare sockets. Datagrams are in hexadecimal.
class GroupMember {
public:
    static constexpr std::string_view kRequest =
        "1b00000001060b495f42726f6164636173740000020101000b000000000000";

    explicit GroupMember(const char* adapter = support::kAdapterIPv4)
    {
        const auto local = asio::ip::make_address_v4(adapter);
        // Has to come before bind: the library's listener uses the same port on this machine.
        m_receiver.set_option(udp::socket::reuse_address(true));
        m_receiver.bind({udp::v4(), m_group.port()});
        m_receiver.set_option(asio::ip::multicast::join_group(m_group.address().to_v4(), local));
        m_sender.bind({local, 0});
        // Without this the system would choose the interface, which need not be the one under
        // test.
        m_sender.set_option(asio::ip::multicast::outbound_interface(local));
    }

    void Send(std::string_view datagram)
    {
        m_sender.send_to(asio::buffer(boost::algorithm::unhex(std::string(datagram))), m_group);
    }

    /// Pings until a listener answers, which asks for no announcement.
    [[nodiscard]] bool AwaitListener()
    {
        // Throws away late answers to earlier pings, which would pass for a listener that is there
        // now.
        while (m_sender.available() > 0)
            Receive(m_sender);
        return support::Eventually([&] {
            Send("1f00000001060b495f42726f6164636173740000ffffffffff0100000b000000000000");
            return m_sender.available() > 0;
        });
    }

    /// All that the library has sent to the group so far.
    const std::vector<std::string>& Heard()
    {
        while (m_receiver.available() > 0) {
            auto datagram = Receive(m_receiver);
            // Multicast comes back to its own host, so the requests and pings sent here arrive
            // too. Receive has just set m_lastSender, which tells them apart.
            if (m_lastSender != m_sender.local_endpoint())
                m_heard.push_back(std::move(datagram));
        }
        return m_heard;
    }

    [[nodiscard]] bool Await(int count, std::string_view datagram)
    {
        // Satisfied by more than `count` as well. A test that needs an exact number also checks
        // the size of Heard().
        return support::Eventually([&] { return std::ranges::count(Heard(), datagram) >= count; });
    }

private:
    using udp = asio::ip::udp;

    std::string Receive(udp::socket& socket)
    {
        std::string bytes(socket.available(), '\0');
        // `available` may cover more than one datagram, so the text is cut to what was really
        // received.
        bytes.resize(socket.receive_from(asio::buffer(bytes), m_lastSender));
        return boost::algorithm::hex_lower(bytes);
    }

    // Declared before the sockets, which are built on it and have to be destroyed first.
    rpc::net::Context m_context;
    const udp::endpoint m_group{asio::ip::make_address("232.5.5.5"), 50001};
    udp::socket m_receiver{m_context.io, udp::v4()};
    udp::socket m_sender{m_context.io, udp::v4()};
    udp::endpoint m_lastSender;
    std::vector<std::string> m_heard;
};
