/*
 * Sends remote calls as UDP datagrams to a multicast group. The constructor parses the addresses
 * and sets up the socket, turning asio's failures into setup_failed. Each send() encodes one
 * request into a buffer and hands it to the socket whole; no reply is read, so success means only
 * that the system took the datagram.
 */
#include "rpc/multicast_sender.h"

#include "rpc/message.h"
#include "rpc/net/context.h"

namespace rpc {
namespace {

constexpr int time_to_live = 16;

} // namespace

struct MulticastSender::Impl {
    std::string binding;
    net::Context context;
    net::udp::socket socket{context.io};
    net::udp::endpoint group;
    std::string frame;
};

MulticastSender::MulticastSender(std::string_view binding, std::string_view group, int port,
                                 std::string_view adapter)
{
    net::failing_as(ErrorId::setup_failed, [&] {
        m_impl = std::make_unique<Impl>();
        m_impl->binding = binding;
        m_impl->group = {asio::ip::make_address_v4(group), net::checked_port(port)};

        const auto local = asio::ip::make_address_v4(adapter);
        net::udp::socket& socket = m_impl->socket;
        net::open(socket, net::udp::v4());
        socket.bind({local, 0});
        socket.set_option(asio::ip::multicast::outbound_interface(local));
        socket.set_option(asio::ip::multicast::hops(time_to_live));
        // With a full send buffer, send_to() then throws instead of waiting.
        socket.non_blocking(true);
    });
}

MulticastSender::~MulticastSender() = default;

void MulticastSender::send(int method, const std::function<void(Writer&)>& arguments)
{
    const Request request{.binding = m_impl->binding, .method = method, .one_way = true};
    // All calls share this buffer, so two threads in here would mix their frames.
    std::string& frame = m_impl->frame;
    begin_request(frame, request);
    Writer writer(frame, request.versions.archive);
    arguments(writer);
    finish(frame);
    net::failing_as(ErrorId::send_failed,
                    [&] { m_impl->socket.send_to(asio::buffer(frame), m_impl->group); });
}

} // namespace rpc
