#pragma once

#include "foundation/threads/worker.h"
#include "rpc/net/stream.h"

#include <optional>
#include <vector>

namespace rpc::net {

/// Makes and holds a client's connection. Only cancel() may be called from a second thread.
class Dialer {
public:
    Dialer(std::string_view address, int port) : m_address(address), m_port(port) {}

    /// Replaces the connection. Throws Error.
    Stream& dial(Deadline deadline);
    void hang_up();
    /// Null without a connection. Throws when cancelled.
    Stream* stream();

    void cancel();
    void throw_if_cancelled() const;

private:
    using Addresses = std::vector<asio::ip::address>;

    Addresses resolve(Deadline deadline);
    void look_up();
    std::error_code connect(const tcp::endpoint& endpoint, Deadline deadline);

    const platform::SocketLibraryUse m_library;
    const std::string m_address;
    const int m_port;

    // The owner changes these under the lock, and cancel() uses them under it.
    kvThread::Monitor m_monitor;
    std::atomic<bool> m_cancelled = false;
    std::optional<Context> m_context;
    std::optional<Stream> m_stream;

    // The system's resolver can be neither limited nor interrupted, so it gets a thread to block.
    bool m_looking_up = false;
    Addresses m_found;
    kvThread::Worker m_resolver;
};

} // namespace rpc::net
