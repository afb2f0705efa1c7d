#include "remotecontrol/link/connection.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kConnectTimeout = 5000ms;
constexpr auto kGreetingPatience = 2000ms;
constexpr RequestHandle kNoRequest = 0;

} // namespace

Connection::Connection(const std::string& address, int port, Greeting greeting)
    : m_client(I_KCRPCHandler::name, address, port), m_greeting(greeting)
{
    m_client.set_connect_timeout(kConnectTimeout);
    m_client.set_redial_after_loss(false);
}

void Connection::Connect()
{
    const Turn turn(*this, Use::Upkeep);
    m_client.connect();
}

void Connection::Greet(const std::function<PX_INIT_INFORMATION()>& prepare)
{
    const Turn turn(*this, Use::Greeting);
    PX_INIT_INFORMATION information = prepare();
    m_client.call(I_KCRPCHandler::InitNotifier, kNoRequest, information);
}

Connection::Echo Connection::Ping()
{
    try {
        const Turn turn(*this, Use::Upkeep);
        const bool lost = m_client.connect() == rpc::Client::connected::after_loss;
        m_client.ping();
        return lost ? Echo::AfterLoss : Echo::Answered;
    } catch (const rpc::Error&) {
        return Echo::None;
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

Connection::Turn::Turn(Connection& connection, Use use) : m_connection(connection)
{
    const auto greeted = [&] { return connection.m_greeting == Greeting::None || connection.m_retired; };

    const std::scoped_lock lock(connection.m_monitor);
    if (use == Use::Request && !connection.m_monitor.wait_for(kGreetingPatience, greeted))
        throw StillGreeting();
    // Bounded by the time-outs of the use before.
    connection.m_monitor.wait([&] { return connection.m_use == Use::None; });
    connection.m_use = use;
}

Connection::Turn::~Turn()
{
    const std::scoped_lock lock(m_connection.m_monitor);
    if (m_connection.m_use == Use::Greeting)
        m_connection.m_greeting = Greeting::None;
    if (m_connection.m_retired)
        m_connection.m_client.cancel();
    m_connection.m_use = Use::None;
    m_connection.m_monitor.notify_all();
}
