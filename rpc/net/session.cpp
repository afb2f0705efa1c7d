#include "rpc/net/session.h"

#include "rpc/message.h"

namespace rpc::net {
namespace {

/// A reply has to wait only for a peer that has left a whole socket buffer of replies unread.
constexpr std::chrono::seconds reply_limit{2};

} // namespace

Session::Session(Caller caller, tcp::socket socket, std::size_t longest_request)
    : m_caller(std::move(caller)), m_stream(std::move(socket)), m_inbox(longest_request)
{
}

void Session::receive()
{
    const std::size_t size = m_stream.receive(m_inbox.space());
    if (m_standing != Standing::dismissed)
        m_inbox.received(size);
}

void Session::serve(const Servant& servant)
{
    if (m_inbox.state() == Inbox::State::too_long) {
        write_request_too_long(m_reply);
        send_reply();
        // Closing on unread bytes would reset the connection and lose the reply, so we hear the peer out.
        m_stream.say_goodbye();
        m_inbox.clear();
        m_standing = Standing::dismissed;
        return;
    }

    if (!servant.serve(m_inbox.take(), m_caller, Servant::Transport::stream, m_reply))
        throw Error(ErrorId::undecodable_message);
    m_standing = Standing::proven;
    send_reply();
}

void Session::send_reply()
{
    m_stream.send(m_reply, Clock::now() + reply_limit);
}

} // namespace rpc::net
