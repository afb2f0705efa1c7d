#pragma once

#include "rpc/net/context.h"

#include <chrono>

namespace rpc::net {

using Clock = std::chrono::steady_clock;
using Deadline = Clock::time_point;

/// A TCP connection. A send or a receive is one blocking system call, which is what makes a remote
/// call as quick as a bare ping-pong. Failures are Errors, and leave it fit only for closing.
class Stream {
public:
    /// Takes a connected socket. Throws std::system_error.
    explicit Stream(tcp::socket socket);

    void send(std::string_view bytes, Deadline deadline);

    /// At least one byte. A stream is read either always with a deadline or always without.
    std::size_t receive(std::span<char> space, Deadline deadline);
    std::size_t receive(std::span<char> space);

    bool is_readable() const { return platform::IsSocketReadable(m_handle); }
    platform::Socket handle() const { return m_handle; }

    // Any thread may call these. They are final, and end a call that is waiting.

    void end_receiving() const { platform::InterruptSocket(m_handle, platform::SocketDirection::Receive); }
    void end_sending() const { platform::InterruptSocket(m_handle, platform::SocketDirection::Send); }

    /// Tells the peer that no more will come, once all that was sent has left.
    void say_goodbye();

private:
    struct TimeLimit {
        platform::SocketDirection direction;
        ErrorId error;
        std::chrono::milliseconds in_force{};
    };

    void apply(TimeLimit& limit, Deadline deadline);

    tcp::socket m_socket;
    platform::Socket m_handle;
    TimeLimit m_send_limit{platform::SocketDirection::Send, ErrorId::send_timeout};
    TimeLimit m_receive_limit{platform::SocketDirection::Receive, ErrorId::reply_timeout};
};

} // namespace rpc::net
