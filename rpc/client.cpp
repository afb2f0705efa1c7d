/*
 * Carries one two-way call at a time over a TCP connection that outlives it. A call takes the
 * standing stream or dials one, encodes the request into a reused buffer, sends it and reads
 * frames until one is the answer. A server that refuses the versions is asked once more with lower
 * ones, which then stay in use. Failures while dialing, sending or receiving pass through one
 * wrapper that closes the stream and notes a loss, for the next connect to report.
 */
#include "rpc/client.h"

#include "rpc/message.h"
#include "rpc/net/dialer.h"
#include "rpc/net/inbox.h"

namespace rpc {
namespace {

constexpr std::size_t longest_reply = 1 << 20;

/// The versions to try again with after a server has refused ours and named its own.
Versions step_down(Versions ours, Versions theirs)
{
    // An archive version of 0 counts as not named, so ours is kept: {10, 0} in answer to our {11,
    // 1} becomes {10, 1}.
    if (theirs.archive == 0)
        theirs.archive = ours.archive;
    // Equal versions would only be refused again, and higher ones are not ours to speak.
    if (theirs == ours || theirs.runtime > ours.runtime || theirs.archive > ours.archive)
        throw Error(ErrorId::version_negotiation_failed);
    if (theirs.runtime < oldest_runtime_version)
        throw Error(ErrorId::version_refused, "the server is too old");
    return theirs;
}

} // namespace

class Client::Impl {
public:
    Impl(std::string_view binding, std::string_view address, int port)
        : dialer(address, port), m_binding(binding)
    {
    }

    /// Null when there is none to use.
    net::Stream* standing()
    {
        net::Stream* stream = dialer.stream();
        // Between calls a sound peer is silent: anything to read is its goodbye, or belongs to no call.
        if (stream && (!m_inbox.empty() || stream->is_readable())) {
            // Only noted here; the caller then dials anew or, when it may not, reports the loss.
            lost = true;
            return nullptr;
        }
        return stream;
    }

    net::Stream& dial()
    {
        // Bytes left over from the former connection would be read as the start of the first reply
        // on the new one.
        m_inbox.clear();
        net::Stream& stream = dialer.dial(net::Clock::now() + connect_timeout);
        // Not reached when the dial throws, so a failed attempt keeps the loss on record.
        lost = false;
        return stream;
    }

    template <class Step>
    decltype(auto) hanging_up_on_failure(const Step& step)
    {
        try {
            return step();
        } catch (const Error& error) {
            const ErrorId id = error.id();
            // An earlier loss is kept. A timeout or an undecodable reply closes the connection
            // too, but does not count as a loss.
            lost = lost || id == ErrorId::peer_closed || id == ErrorId::receive_failed ||
                   id == ErrorId::send_failed;
            hang_up();
            throw;
        } catch (...) {
            hang_up();
            throw;
        }
    }

    Reply call(int method, const Arguments& arguments)
    {
        // Taken before any dialing, so connecting uses up the call's time: with the defaults, a
        // connect of 2 s leaves 8 s.
        const auto deadline = net::Clock::now() + call_timeout;
        net::Stream& stream = hanging_up_on_failure([&]() -> net::Stream& {
            net::Stream* standing = this->standing();
            if (!standing && !dial_by_call)
                throw Error(lost ? ErrorId::peer_closed : ErrorId::not_connected, "no connection to call on");
            return standing ? *standing : dial();
        });
        // Nothing has gone out yet, so a request that cannot be written leaves the connection standing.
        std::string_view request = encode(method, arguments);

        return hanging_up_on_failure([&] {
            const auto attempt = [&] {
                stream.send(request, deadline);
                return receive(stream, deadline);
            };
            Reply reply = attempt();
            if (reply.kind == Reply::Kind::error && reply.error == ErrorId::version_refused) {
                // Stored for later calls as well. There is no third attempt: a second refusal is
                // thrown below like any other error.
                versions = step_down(versions, reply.versions);
                // The archive version can change which fields a record has, so the arguments are
                // written again.
                request = encode(method, arguments);
                reply = attempt();
            }
            // A servant's exception is returned instead, since a throw from in here would close a
            // connection that is still in order.
            if (reply.kind == Reply::Kind::error)
                throw Error(reply.error);
            return reply;
        });
    }

    void hang_up()
    {
        dialer.hang_up();
        // After a cancel this throws in place of the error at hand, so the caller does not see the
        // broken transfer instead.
        dialer.throw_if_cancelled();
    }

    net::Dialer dialer;
    std::chrono::milliseconds connect_timeout = default_connect_timeout;
    std::chrono::milliseconds call_timeout = default_call_timeout;
    Versions versions;
    bool dial_by_call = true;
    bool lost = false;

private:
    // The view lies in m_request and holds until the next encoding.
    std::string_view encode(int method, const Arguments& arguments)
    {
        begin_request(m_request, {.binding = m_binding, .method = method, .versions = versions});
        Writer writer(m_request, versions.archive);
        arguments(writer);
        finish(m_request);
        return m_request;
    }

    Reply receive(net::Stream& stream, net::Deadline deadline)
    {
        for (;;) {
            while (m_inbox.state() == net::Inbox::State::incomplete)
                m_inbox.received(stream.receive(m_inbox.space(), deadline));
            if (m_inbox.state() != net::Inbox::State::complete)
                throw Error(ErrorId::bad_reply_length);

            Reply reply = read_reply(m_inbox.take());
            // A pingback is not the answer. The wait goes on under the same deadline, so pingbacks
            // never prolong a call.
            if (reply.kind != Reply::Kind::error || reply.error != ErrorId::pingback)
                return reply;
        }
    }

    std::string m_binding;
    std::string m_request;
    net::Inbox m_inbox{longest_reply};
};

Client::Client(std::string_view binding, std::string_view address, int port)
    : m_impl(std::make_unique<Impl>(binding, address, port))
{
}

Client::~Client() = default;

void Client::set_connect_timeout(std::chrono::milliseconds limit)
{
    m_impl->connect_timeout = limit;
}

void Client::set_call_timeout(std::chrono::milliseconds limit)
{
    m_impl->call_timeout = limit;
}

void Client::set_archive_version(int version)
{
    m_impl->versions.archive = version;
}

void Client::set_dial_by_call(bool dial)
{
    m_impl->dial_by_call = dial;
}

Client::connected Client::connect()
{
    if (m_impl->standing())
        return connected::already;
    // Read first, because a successful dial clears it.
    const bool lost = m_impl->lost;
    m_impl->dial();
    return lost ? connected::after_loss : connected::anew;
}

void Client::disconnect()
{
    // Leaves a noted loss standing, so the next connect still gives after_loss.
    m_impl->dialer.hang_up();
}

bool Client::is_connected()
{
    // More than a query: finding the peer gone also notes the loss.
    return m_impl->standing() != nullptr;
}

void Client::ping()
{
    invoke(ping_method);
}

void Client::cancel()
{
    m_impl->dialer.cancel();
}

Reader Client::exchange(int method, const Arguments& arguments)
{
    const Reply reply = m_impl->call(method, arguments);
    if (reply.kind == Reply::Kind::exception)
        throw Error(reply.error, reply.description);
    // The version is looked up after the call, which may have lowered it.
    return {reply.body, m_impl->versions.archive};
}

} // namespace rpc
