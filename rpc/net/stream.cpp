/*
 * Sends and receives with blocking system calls on a connected socket. Where there is a deadline,
 * apply() first turns it into the socket's own time limit, kept per direction. A failed transfer,
 * or a peer that has closed, becomes an Error.
 */
#include "rpc/net/stream.h"

namespace rpc::net {
namespace {

/// A deadline may be overrun by this much, so that one time limit serves call after call unchanged.
constexpr std::chrono::milliseconds leeway{40};

[[noreturn]] void fail(ErrorId id, const platform::SocketTransfer& transfer)
{
    throw Error(id, "socket error " + std::to_string(transfer.error));
}

} // namespace

Stream::Stream(tcp::socket socket) : m_socket(std::move(socket)), m_handle(handle_of(m_socket))
{
    m_socket.non_blocking(false);
    // Small messages could otherwise be held back until earlier ones are acknowledged.
    m_socket.set_option(tcp::no_delay(true));
}

void Stream::send(std::string_view bytes, Deadline deadline)
{
    while (!bytes.empty()) {
        // Repeated for each part, so that a partial send does not start the time afresh.
        apply(m_send_limit, deadline);
        const auto sent = platform::SendOnSocket(m_handle, bytes);
        if (sent.error)
            fail(sent.timedOut ? ErrorId::send_timeout : ErrorId::send_failed, sent);
        bytes.remove_prefix(sent.size);
    }
}

std::size_t Stream::receive(std::span<char> space, Deadline deadline)
{
    apply(m_receive_limit, deadline);
    return receive(space);
}

std::size_t Stream::receive(std::span<char> space)
{
    const auto received = platform::ReceiveOnSocket(m_handle, space);
    if (received.error)
        fail(received.timedOut ? ErrorId::reply_timeout : ErrorId::receive_failed, received);
    // Receiving into an empty span would look the same, so space must have room for a byte.
    if (received.size == 0)
        throw Error(ErrorId::peer_closed);
    return received.size;
}

void Stream::say_goodbye()
{
    std::error_code already_gone;
    m_socket.shutdown(tcp::socket::shutdown_send, already_gone);
}

void Stream::apply(TimeLimit& limit, Deadline deadline)
{
    // Rounded up, so that a fraction of a millisecond still counts as time left.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left <= left.zero())
        throw Error(limit.error);
    // With 1000 ms left, the limit is set to 1020. It then stands, without another system call,
    // while 980 to 1020 ms are left; at 979 it is set to 999.
    if (limit.in_force < left || limit.in_force > left + leeway) {
        limit.in_force = left + leeway / 2;
        platform::SetSocketTimeLimit(m_handle, limit.direction, limit.in_force);
    }
}

} // namespace rpc::net
