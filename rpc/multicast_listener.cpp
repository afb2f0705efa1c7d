/*
 * Serves requests that arrive as multicast datagrams, on a thread of its own. The constructor has
 * the socket bound and joined to the group before the thread starts. The thread waits on the
 * socket and a bell together, passes each whole frame to the servant and sends any reply back to
 * the sender alone. The bell exists to end that wait on destruction.
 */
#include "rpc/multicast_listener.h"

#include "foundation/threads/worker.h"
#include "rpc/message.h"
#include "rpc/net/bell.h"

namespace rpc {
namespace {

// More than a UDP datagram can carry, so none is cut short.
constexpr std::size_t longest_datagram = 1 << 16;

/// After a failure of the socket, so as not to spin on it.
constexpr std::chrono::milliseconds pause_after_failure{5};

} // namespace

class MulticastListener::Impl {
public:
    Impl(Servant servant, std::string_view group, int port, std::string_view adapter)
        : m_servant(std::move(servant))
    {
        using namespace asio::ip;
        net::open(m_socket, udp::v4());
        // Has to be set before the bind to let several sockets share the port.
        m_socket.set_option(udp::socket::reuse_address(true));
        // Bound to the adapter's own address, a socket gets no multicast on some systems.
        m_socket.bind({address_v4::any(), net::checked_port(port)});
        m_socket.set_option(multicast::join_group(make_address_v4(group), make_address_v4(adapter)));
        // A socket reported readable may still have nothing to give; a blocking receive could then
        // hold up the stop.
        m_socket.non_blocking(true);
        if (!m_worker.start([this] { run(); }))
            throw Error(ErrorId::setup_failed, "no thread");
    }

    ~Impl()
    {
        // Requested before the bell rings, or the woken thread could find no stop and wait again.
        m_worker.request_stop();
        m_bell.ring();
    }

private:
    void run()
    {
        while (!m_worker.stop_requested()) {
            try {
                platform::WatchedSocket watched[] = {{net::handle_of(m_socket)}, {m_bell.handle()}};
                if (!platform::WaitForReadableSockets(watched))
                    throw Error(ErrorId::receive_failed);
                if (watched[0].readable)
                    serve_datagram();
            } catch (const std::exception&) {
                m_worker.sleep(pause_after_failure);
            }
        }
    }

    void serve_datagram()
    {
        net::udp::endpoint sender;
        const std::size_t size = m_socket.receive_from(asio::buffer(m_datagram), sender);
        Cursor frame({m_datagram.data(), size});
        // A datagram holds exactly one frame: 24 bytes must announce 20. The size is tested first,
        // as the Cursor would throw on fewer than four.
        if (size < sizeof(FrameLength) || frame.number<FrameLength>() != size - sizeof(FrameLength))
            return;

        const Caller caller{net::caller_text(sender.address())};
        m_servant.serve(frame.rest(), caller, Servant::Transport::datagram, m_reply);
        if (std::error_code unreachable; !m_reply.empty())
            m_socket.send_to(asio::buffer(m_reply), sender, 0, unreachable);
    }

    const Servant m_servant;
    net::Context m_context;
    net::udp::socket m_socket{m_context.io};
    net::Bell m_bell{m_context};
    std::array<char, longest_datagram> m_datagram;
    std::string m_reply;
    // Declared last and so destroyed first, while the socket, bell and buffers that run() uses
    // still exist.
    kvThread::Worker m_worker;
};

MulticastListener::MulticastListener(Servant servant, std::string_view group, int port,
                                     std::string_view adapter)
    : m_impl(net::failing_as(ErrorId::setup_failed, [&] {
          return std::make_unique<Impl>(std::move(servant), group, port, adapter);
      }))
{
}

MulticastListener::~MulticastListener() = default;

} // namespace rpc
