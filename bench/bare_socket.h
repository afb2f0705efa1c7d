#pragma once

#include "platform/socket_io.h"

#include <string>

namespace bench {

/// A blocking TCP socket on loopback with nothing around it: what floors are measured with.
/// It stays open until the process ends. Failures are exceptions.
class BareSocket {
public:
    static BareSocket Listen(int port);
    static BareSocket Connect(int port);
    BareSocket Accept() const;

    void Send(const std::string& bytes) const;
    /// Fills all of it.
    void Receive(std::string& bytes) const;

private:
    explicit BareSocket(platform::Socket socket);

    platform::Socket m_socket;
};

} // namespace bench
