#include "remotecontrol/link/rack_host_link.h"

#include "remotecontrol/debug_trace.h"
#include "remotecontrol/discovery/adapters.h"
#include "remotecontrol/host/flat_records.h"

#include <utility>

namespace {

using namespace std::chrono_literals;
using Greeting = Connection::Greeting;

constexpr auto kPingInterval = 1000ms;
constexpr auto kRetryInterval = 100ms;

/// A result of ConnectToPX that no export gives.
constexpr int kConnectTimedOut = 34;

void SetConnected(RPX_CONNECTION_STATUS& record, int status, const std::string& address, int port)
{
    record.status = status;
    record.port = port;
    FillText(address, record.ipAddress);
}

} // namespace

RackHostLink::RackHostLink(Owner& owner, LinkStatus& status, Settings settings)
    : m_owner(owner), m_status(status), m_settings(std::move(settings))
{
}

std::shared_ptr<Connection> RackHostLink::Current() const
{
    const std::scoped_lock lock(m_lock);
    return m_linkUp ? m_connection : nullptr;
}

RackHostLink::Change RackHostLink::BeginChange()
{
    const std::scoped_lock changing(m_changeLock);
    std::unique_lock lock(m_lock);
    const Change change = ++m_change;
    m_linkUp = false;
    const auto previous = std::exchange(m_connection, nullptr);
    lock.unlock();

    if (previous)
        previous->Retire();
    StopRetryConnectThread(); // first, because it starts the other
    StopConnectionMonitorThread();
    return change;
}

void RackHostLink::Close()
{
    {
        const std::scoped_lock lock(m_lock);
        m_closed = true;
    }
    BeginChange();
}

void RackHostLink::StartRetryConnectThread(const std::string& address, int port)
{
    // Not a change of its own: a rack host that has found us meanwhile knows better than the file.
    constexpr Change first = 0;
    Conclude(first,
             [&] { m_retryThread.start([=, this] { RetryConnectThreadFunc(first, address, port); }); });
}

void RackHostLink::ConnectToLaunched(Change change, int port, const std::string& consoleType)
{
    const int result = ConnectToPX(change, "127.0.0.1", port, Greeting::Due);
    if (result == kConnectTimedOut)
        m_owner.StartNotifierServer();
    if (result != RPX_OK)
        return;

    if (!InitNotifier(change, consoleType))
        DebugTrace("Could not instantiate notifier client.");
    Conclude(change, [&] {
        m_owner.StopDiscovery();
        StartConnectionMonitorThread(change, consoleType);
    });
}

void RackHostLink::Reconnect(const std::string& address, int port, int mirroringPort, bool afterCrash)
{
    const Change change = BeginChange();
    Conclude(change, [&] {
        m_owner.StopDiscovery();
        m_status.With([](auto& fields) { fields.peerToRemove.clear(); });
    });
    if (ConnectToPX(change, address, port, Greeting::None) != RPX_OK) {
        Conclude(change, [&] { m_owner.StartDiscovery(); });
        return;
    }

    // Remembered before it is reported: the host may answer the report by releasing the core.
    const int status = afterCrash ? RPX_CONNECTED_AFTER_CRASH : RPX_CONNECTED;
    const auto remember = [&] {
        m_status.With([&](auto& fields) {
            SetConnected(fields.record, status, address, port);
            fields.record.mirroringPort = mirroringPort;
        });
        m_owner.WriteConfig(address, port);
    };
    if (Conclude(change, remember))
        m_owner.NotifyPXConnectionStatus(status);
    Conclude(change, [&] { StartConnectionMonitorThread(change, m_settings.consoleName); });
}

void RackHostLink::DisconnectFromPX()
{
    const Change change = BeginChange();
    const auto forget = [&] {
        m_status.With([](auto& fields) { fields.record = {}; });
        m_owner.WriteConfig("", 0);
    };
    if (Conclude(change, forget))
        m_owner.NotifyPXConnectionStatus(RPX_DISCONNECTED);
    Conclude(change, [&] { m_owner.StartDiscovery(); });
}

int RackHostLink::ConnectToPX(Change change, const std::string& address, int port, Greeting greeting)
{
    try {
        const auto connection = std::make_shared<Connection>(WithZone(address), port, greeting);
        if (!Update(change, [&] { m_connection = connection; }))
            return RPX_INTERNAL_ERROR;
        connection->Connect();
        return Update(change, [&] { m_linkUp = true; }) ? RPX_OK : RPX_INTERNAL_ERROR;
    } catch (const rpc::Error& error) {
        DebugTrace("RCF Exception - Could not connect to Praxitone. PX IP = %s port = %d", address.c_str(),
                   port);
        return error.id() == rpc::ErrorId::connect_timeout ? kConnectTimedOut : RPX_INTERNAL_ERROR;
    } catch (...) {
        DebugTrace("Generic Exception - Could not connect to Praxitone. PX IP = %s port = %d",
                   address.c_str(), port);
        return RPX_INTERNAL_ERROR;
    }
}

std::string RackHostLink::WithZone(const std::string& address) const
{
    const bool needsZone =
        m_settings.ipv6 && address.find(':') != address.npos && address.find('%') == address.npos;
    return needsZone ? address + GetNICIPv6ScopeSuffix(m_settings.adapterName) : address;
}

bool RackHostLink::InitNotifier(Change change, const std::string& consoleText)
{
    const auto connection = ConnectionOf(change);
    if (!connection)
        return false;
    try {
        connection->Greet([&] { return PX_INIT_INFORMATION{consoleText, m_owner.StartNotifierServer()}; });
        return true;
    } catch (const rpc::Error&) {
        return false;
    }
}

void RackHostLink::RetryConnectThreadFunc(Change change, const std::string& address, int port)
{
    while (ConnectToPX(change, address, port, Greeting::Due) != RPX_OK ||
           !InitNotifier(change, m_settings.consoleName)) {
        if (!Update(change, [&] { m_linkUp = false; }) || !m_retryThread.sleep(kRetryInterval))
            return;
    }

    m_status.With([&](auto& fields) { SetConnected(fields.record, RPX_CONNECTED, address, port); });
    m_owner.StopDiscovery();
    StartConnectionMonitorThread(change, m_settings.consoleName);
}

void RackHostLink::ConnectionMonitorThreadFunc(Change change, const std::string& consoleText)
{
    const auto connection = ConnectionOf(change);
    for (auto interval = 0ms; connection && m_monitorThread.sleep(interval);) {
        interval = kPingInterval;
        if (m_owner.IsBusy())
            continue;

        // What answers after a loss may be a rack host that has started anew on the same port and
        // does not know where the console listens. Until it has been told, nothing could work; one
        // that never went away is told again.
        const auto echo = connection->Ping();
        const bool known = m_linkUp && echo == Connection::Echo::Answered;
        const bool alive = echo != Connection::Echo::None && (known || InitNotifier(change, consoleText));
        if (!alive)
            interval = kRetryInterval;
        if (alive == m_linkUp)
            continue;
        if (!Update(change, [&] { m_linkUp = alive; }))
            return;

        // The monitor starts on a link that is up, so any link it gains is one it has lost.
        const int status = alive ? RPX_CONNECTED_AFTER_NETWORK_FAILURE : RPX_DISCONNECTED;
        m_status.With([&](auto& fields) { fields.record.status = status; });
        m_owner.NotifyPXConnectionStatus(status);
        alive ? m_owner.StopDiscovery() : m_owner.StartDiscovery();
    }
}

void RackHostLink::StartConnectionMonitorThread(Change change, const std::string& consoleText)
{
    m_monitorThread.start([=, this] { ConnectionMonitorThreadFunc(change, consoleText); });
}

bool RackHostLink::Update(Change change, const std::function<void()>& step)
{
    const std::scoped_lock lock(m_lock);
    const bool latest = change == m_change && !m_closed;
    if (latest)
        step();
    return latest;
}

bool RackHostLink::Conclude(Change change, const std::function<void()>& step)
{
    const std::scoped_lock changing(m_changeLock);
    const bool latest = Update(change, [] {});
    if (latest)
        step();
    return latest;
}

std::shared_ptr<Connection> RackHostLink::ConnectionOf(Change change)
{
    std::shared_ptr<Connection> connection;
    Update(change, [&] { connection = m_connection; });
    return connection;
}
