/*
 * Finds a server's addresses and connects to the first that accepts, all before one deadline.
 * dial() drops the old connection, resolve() parses the address or has a second thread look it up,
 * and connect() is tried on the results in turn. cancel() ends the wait for the look-up or the
 * connect, and the dialer then stays cancelled.
 */
#include "rpc/net/dialer.h"

#include <algorithm>

namespace rpc::net {

Stream& Dialer::dial(Deadline deadline)
{
    hang_up();
    std::error_code failure;
    // The addresses share the deadline, so one that never answers can use up the time of those
    // after it.
    for (const auto& address : resolve(deadline)) {
        failure = failing_as(ErrorId::connect_failed, [&] {
            return connect({address, checked_port(m_port)}, deadline);
        });
        if (!failure)
            return *m_stream;
    }
    throw Error(failure == asio::error::timed_out ? ErrorId::connect_timeout : ErrorId::connect_failed,
                failure.message());
}

void Dialer::hang_up()
{
    const std::scoped_lock lock(m_monitor);
    // The stream's socket uses the context, so it goes first.
    m_stream.reset();
    m_context.reset();
}

Stream* Dialer::stream()
{
    throw_if_cancelled();
    return m_stream ? &*m_stream : nullptr;
}

void Dialer::cancel()
{
    const std::scoped_lock lock(m_monitor);
    m_cancelled = true;
    m_monitor.notify_all();
    if (m_context)
        m_context->io.stop();
    if (m_stream) {
        m_stream->end_receiving();
        m_stream->end_sending();
    }
}

void Dialer::throw_if_cancelled() const
{
    if (m_cancelled)
        throw Error(ErrorId::cancelled);
}

Dialer::Addresses Dialer::resolve(Deadline deadline)
{
    std::error_code not_numeric;
    const auto numeric = asio::ip::make_address(m_address, not_numeric);
    // A zone is accepted only in a numeric IPv6 address; a host name with a '%' is refused without
    // a look-up.
    const bool has_zone = m_address.find('%') != std::string::npos;
    if (m_address.empty() || (has_zone && (not_numeric || !numeric.is_v6())))
        throw Error(ErrorId::unresolvable_address, m_address);
    if (!not_numeric)
        return {numeric};

    const std::scoped_lock lock(m_monitor);
    // A look-up that outlasted the previous attempt serves this one.
    if (!m_looking_up) {
        m_resolver.stop();
        m_found.clear();
        // If no thread starts, this stays false, the wait below ends at once and the empty m_found
        // is reported as unresolvable.
        m_looking_up = m_resolver.start([this] { look_up(); });
    }
    if (!m_monitor.wait_until(deadline, [&] { return !m_looking_up || m_cancelled; }))
        throw Error(ErrorId::connect_timeout, "no answer to the look-up of " + m_address);
    throw_if_cancelled();
    if (m_found.empty())
        throw Error(ErrorId::unresolvable_address, m_address);
    return m_found;
}

void Dialer::look_up()
{
    Addresses found;
    try {
        Context context;
        for (const auto& entry : tcp::resolver(context.io).resolve(m_address, "0", tcp::resolver::flags{}))
            found.push_back(entry.endpoint().address());
        // Servers listen on IPv4 unless they are told otherwise.
        std::ranges::partition(found, &asio::ip::address::is_v4);
    } catch (const std::exception&) {
        found.clear();
    }

    const std::scoped_lock lock(m_monitor);
    m_found = std::move(found);
    m_looking_up = false;
    m_monitor.notify_all();
}

// Each attempt has a context of its own, which takes an unfinished connect with it when it goes.
std::error_code Dialer::connect(const tcp::endpoint& endpoint, Deadline deadline)
{
    std::unique_lock lock(m_monitor);
    // An earlier cancel() throws here; a later one finds the new context and stops it.
    throw_if_cancelled();
    asio::io_context& io = m_context.emplace().io;
    lock.unlock();

    tcp::socket socket(io);
    open(socket, endpoint.protocol());
    // Stands if run_until() returns before the handler has run.
    std::error_code outcome = asio::error::timed_out;
    socket.async_connect(endpoint, [&](std::error_code error) { outcome = error; });
    io.run_until(deadline);

    lock.lock();
    // cancel() may have come when the connect was done but m_stream was not yet there to be
    // interrupted.
    throw_if_cancelled();
    if (!outcome)
        m_stream.emplace(std::move(socket));
    return outcome;
}

} // namespace rpc::net
