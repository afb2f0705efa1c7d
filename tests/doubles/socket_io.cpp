// Real sockets, made to behave as those of Windows do.
#include "platform/socket_io.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <vector>

namespace platform {
namespace {

template <class Call>
auto Uninterrupted(Call call)
{
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

template <class Call>
SocketTransfer Transfer(Call call)
{
    const auto result = Uninterrupted(call);
    if (result >= 0)
        return {.size = static_cast<std::size_t>(result)};
    return {.error = errno, .timedOut = errno == EAGAIN};
}

} // namespace

SocketLibraryUse::SocketLibraryUse() = default;
SocketLibraryUse::~SocketLibraryUse() = default;

Socket OpenPrivateSocket(int family, int type, int protocol)
{
    const int opened = socket(family, type | SOCK_CLOEXEC, protocol);
    // Windows lets a listener have a port on which closed connections still linger.
    if (const int on = 1; type == SOCK_STREAM)
        setsockopt(opened, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    return opened;
}

Socket AcceptPrivateSocket(Socket listener)
{
    return accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
}

void SetSocketTimeLimit(Socket socket, SocketDirection direction, std::chrono::milliseconds limit)
{
    const timeval value{limit.count() / 1000, limit.count() % 1000 * 1000};
    setsockopt(socket, SOL_SOCKET, direction == SocketDirection::Send ? SO_SNDTIMEO : SO_RCVTIMEO, &value,
               sizeof value);
}

void InterruptSocket(Socket socket, SocketDirection direction)
{
    shutdown(socket, direction == SocketDirection::Send ? SHUT_WR : SHUT_RD);
}

SocketTransfer SendOnSocket(Socket socket, std::string_view bytes)
{
    return Transfer([&] { return send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); });
}

SocketTransfer ReceiveOnSocket(Socket socket, std::span<char> space)
{
    return Transfer([&] { return recv(socket, space.data(), space.size(), 0); });
}

bool IsSocketReadable(Socket socket)
{
    pollfd entry{static_cast<int>(socket), POLLIN};
    return Uninterrupted([&] { return poll(&entry, 1, 0); }) != 0;
}

bool WaitForReadableSockets(std::span<WatchedSocket> sockets)
{
    std::vector<pollfd> entries;
    for (const WatchedSocket& watched : sockets)
        entries.push_back({static_cast<int>(watched.socket), POLLIN});
    if (Uninterrupted([&] { return poll(entries.data(), entries.size(), -1); }) < 0)
        return false;
    for (std::size_t i = 0; i < sockets.size(); ++i)
        sockets[i].readable = entries[i].revents != 0;
    return true;
}

} // namespace platform
