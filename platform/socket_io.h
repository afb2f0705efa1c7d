// What the remote-call layer needs of sockets and asio does not offer: sockets that no child process
// inherits, and blocking calls that a time limit or another thread can end.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

using Socket = std::intptr_t;
inline constexpr Socket kNoSocket = -1;

/// Keeps the system's socket library started. Never a static object: DllMain may not start or stop it.
class SocketLibraryUse {
public:
    SocketLibraryUse();
    ~SocketLibraryUse();
    SocketLibraryUse(const SocketLibraryUse&) = delete;

private:
    [[maybe_unused]] bool m_started = false;
};

/// As socket(), but private to this process from its first moment.
Socket OpenPrivateSocket(int family, int type, int protocol);
/// The next connection, as private as its listener.
Socket AcceptPrivateSocket(Socket listener);

enum class SocketDirection { Receive, Send };

/// Limits each blocking call in that direction. A call that runs into it leaves the socket unfit for use.
void SetSocketTimeLimit(Socket socket, SocketDirection direction, std::chrono::milliseconds limit);

/// Ends that direction for good, and with it a call that another thread is blocked in.
void InterruptSocket(Socket socket, SocketDirection direction);

struct SocketTransfer {
    std::size_t size = 0;
    int error = 0;
    bool timedOut = false;
};

SocketTransfer SendOnSocket(Socket socket, std::string_view bytes);
/// No bytes and no error: the peer has closed.
SocketTransfer ReceiveOnSocket(Socket socket, std::span<char> space);

// A socket is readable when a receive or an accept would not wait, be it only to fail.

bool IsSocketReadable(Socket socket);

struct WatchedSocket {
    Socket socket;
    bool readable = false;
};

/// Waits without limit until one is readable. False when the wait failed.
bool WaitForReadableSockets(std::span<WatchedSocket> sockets);

} // namespace platform
