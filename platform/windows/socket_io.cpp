#include "platform/socket_io.h"

#include <winsock2.h>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

SocketTransfer Outcome(int result)
{
    if (result != SOCKET_ERROR)
        return {.size = static_cast<std::size_t>(result)};
    const int error = WSAGetLastError();
    return {.error = error, .timedOut = error == WSAETIMEDOUT};
}

} // namespace

SocketLibraryUse::SocketLibraryUse()
{
    WSADATA data;
    m_started = WSAStartup(MAKEWORD(2, 2), &data) == 0;
}

SocketLibraryUse::~SocketLibraryUse()
{
    if (m_started)
        WSACleanup();
}

Socket OpenPrivateSocket(int family, int type, int protocol)
{
    return WSASocketW(family, type, protocol, nullptr, 0, WSA_FLAG_OVERLAPPED | WSA_FLAG_NO_HANDLE_INHERIT);
}

Socket AcceptPrivateSocket(Socket listener)
{
    const SOCKET socket = accept(listener, nullptr, nullptr);
    if (socket != INVALID_SOCKET)
        SetHandleInformation(reinterpret_cast<HANDLE>(socket), HANDLE_FLAG_INHERIT, 0);
    return socket;
}

void SetSocketTimeLimit(Socket socket, SocketDirection direction, std::chrono::milliseconds limit)
{
    const auto value = static_cast<DWORD>(std::min<std::int64_t>(limit.count(), MAXLONG));
    setsockopt(socket, SOL_SOCKET, direction == SocketDirection::Send ? SO_SNDTIMEO : SO_RCVTIMEO,
               reinterpret_cast<const char*>(&value), sizeof value);
}

// The shutdown fails the calls to come; only the cancel ends one that is already waiting.
void InterruptSocket(Socket socket, SocketDirection direction)
{
    shutdown(socket, direction == SocketDirection::Send ? SD_SEND : SD_RECEIVE);
    CancelIoEx(reinterpret_cast<HANDLE>(socket), nullptr);
}

SocketTransfer SendOnSocket(Socket socket, std::string_view bytes)
{
    return Outcome(send(socket, bytes.data(), static_cast<int>(bytes.size()), 0));
}

SocketTransfer ReceiveOnSocket(Socket socket, std::span<char> space)
{
    return Outcome(recv(socket, space.data(), static_cast<int>(space.size()), 0));
}

bool IsSocketReadable(Socket socket)
{
    WSAPOLLFD entry{static_cast<SOCKET>(socket), POLLRDNORM};
    return WSAPoll(&entry, 1, 0) != 0;
}

bool WaitForReadableSockets(std::span<WatchedSocket> sockets)
{
    std::vector<WSAPOLLFD> entries;
    entries.reserve(sockets.size());
    for (const WatchedSocket& watched : sockets)
        entries.push_back({static_cast<SOCKET>(watched.socket), POLLRDNORM});
    if (WSAPoll(entries.data(), entries.size(), -1) == SOCKET_ERROR)
        return false;
    for (std::size_t i = 0; i < sockets.size(); ++i)
        sockets[i].readable = entries[i].revents != 0;
    return true;
}

} // namespace platform
