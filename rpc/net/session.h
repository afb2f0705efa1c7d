#pragma once

#include "rpc/net/inbox.h"
#include "rpc/net/stream.h"
#include "rpc/servant.h"

namespace rpc::net {

/// A server's end of one connection. One thread at a time has it; whatever it throws ends it.
class Session {
public:
    Session(Caller caller, tcp::socket socket, std::size_t longest_request);

    /// Waits for more bytes.
    void receive();
    /// Whether the bytes so far call for serve().
    bool has_work() const { return m_inbox.state() != Inbox::State::incomplete; }
    /// Deals with one frame.
    void serve(const Servant& servant);

    /// Whether the peer has shown that it speaks the protocol.
    bool is_proven() const { return m_standing == Standing::proven; }
    const Stream& stream() const { return m_stream; }

private:
    enum class Standing { stranger, proven, dismissed };

    void send_reply();

    Caller m_caller;
    Stream m_stream;
    Inbox m_inbox;
    std::string m_reply;
    Standing m_standing = Standing::stranger;
};

using SessionPtr = std::unique_ptr<Session>;

} // namespace rpc::net
