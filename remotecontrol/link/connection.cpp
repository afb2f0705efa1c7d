#include "remotecontrol/link/connection.h"

#include <algorithm>

namespace {

using namespace std::chrono_literals;
using rpc::ErrorId;

constexpr auto kConnectTimeout = 5000ms;
constexpr auto kGreetingPatience = 2000ms;
constexpr RequestHandle kNoRequest = 0;

/// The failures that this side finds by itself, with nothing heard from the peer.
constexpr ErrorId kUnheard[] = {
    ErrorId::reply_timeout, ErrorId::receive_failed,  ErrorId::send_timeout,         ErrorId::send_failed,
    ErrorId::peer_closed,   ErrorId::connect_timeout, ErrorId::connect_failed,       ErrorId::cancelled,
    ErrorId::setup_failed,  ErrorId::not_connected,   ErrorId::unresolvable_address,
};

} // namespace

Connection::Connection(Number number, const std::string& address, int port, Greeting greeting,
                       bool greetingOwesCallBack)
    : m_number(number), m_client(I_KCRPCHandler::name, address, port),
      m_greetingOwesCallBack(greetingOwesCallBack), m_greeting(greeting)
{
    m_client.set_connect_timeout(kConnectTimeout);
    m_client.set_dial_by_call(false);
}

void Connection::Connect()
{
    const Turn turn(*this, Use::Upkeep);
    Hearing([&] { m_client.connect(); });
}

void Connection::Greet(PX_INIT_INFORMATION information)
{
    const Turn turn(*this, Use::Upkeep);
    const auto sent = Liveness::Clock::now();
    try {
        Hearing([&] { m_client.call(I_KCRPCHandler::InitNotifier, kNoRequest, information); });
        if (m_greetingOwesCallBack)
            m_liveness.Owe(sent);
        Greeted(Greeting::None);
    } catch (const rpc::Error&) {
        // A rack host that has not heard it is asked nothing on this connection.
        m_client.disconnect();
        Greeted(Greeting::Failed);
        throw;
    }
}

void Connection::Greeted(Greeting outcome)
{
    const std::scoped_lock lock(m_monitor);
    m_greeting = outcome;
    m_monitor.notify_all();
}

bool Connection::Ping()
{
    try {
        const Turn turn(*this, Use::Upkeep, std::try_to_lock);
        if (!turn.Held())
            return true;
        // Cut short where the silence would count as a loss in any case.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(m_liveness.Left());
        if (left <= 0ms)
            return false;
        Hearing([&] { m_client.ping(); }, std::min(left, rpc::Client::default_call_timeout));
        return true;
    } catch (const rpc::Error&) {
        return false;
    }
}

bool Connection::Stands()
{
    try {
        const Turn turn(*this, Use::Upkeep, std::try_to_lock);
        return !turn.Held() || m_client.is_connected();
    } catch (const rpc::Error&) {
        return false;
    }
}

void Connection::Retire()
{
    const std::scoped_lock lock(m_monitor);
    m_retired = true;
    if (m_use != Use::Request)
        m_client.cancel();
    m_monitor.notify_all();
}

bool Connection::CameFromThePeer(const rpc::Error& error)
{
    return std::ranges::find(kUnheard, error.id()) == std::end(kUnheard);
}

Connection::Turn::Turn(Connection& connection, Use use) : m_connection(connection)
{
    const auto greeted = [&] { return connection.m_greeting != Greeting::Due || connection.m_retired; };

    const std::scoped_lock lock(connection.m_monitor);
    if (use == Use::Request && !connection.m_monitor.wait_for(kGreetingPatience, greeted))
        throw StillGreeting();
    // Bounded by the time-outs of the use before.
    connection.m_monitor.wait([&] { return connection.m_use == Use::None || connection.m_retired; });
    // Nothing has gone out: for a request, the link is as good as down.
    if (use == Use::Request && (connection.m_retired || connection.m_greeting == Greeting::Failed))
        throw GivenUp();
    if (connection.m_retired)
        throw rpc::Error(rpc::ErrorId::cancelled);
    connection.m_use = use;
}

Connection::Turn::Turn(Connection& connection, Use use, std::try_to_lock_t) : m_connection(connection)
{
    const std::scoped_lock lock(connection.m_monitor);
    if (connection.m_retired)
        throw rpc::Error(rpc::ErrorId::cancelled);
    m_held = connection.m_use == Use::None;
    if (m_held)
        connection.m_use = use;
}

Connection::Turn::~Turn()
{
    if (!m_held)
        return;
    const std::scoped_lock lock(m_connection.m_monitor);
    if (m_connection.m_retired)
        m_connection.m_client.cancel();
    m_connection.m_use = Use::None;
    m_connection.m_monitor.notify_all();
}
