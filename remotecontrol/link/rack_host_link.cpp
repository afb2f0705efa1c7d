#include "remotecontrol/link/rack_host_link.h"

#include "remotecontrol/debug_trace.h"
#include "remotecontrol/discovery/adapters.h"
#include "remotecontrol/host/flat_records.h"

#include <algorithm>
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
    const auto [change, firstNew] = Drop();
    m_owner.EndCommandsSentBefore(firstNew);
    return change;
}

std::pair<RackHostLink::Change, Connection::Number> RackHostLink::Drop()
{
    const std::scoped_lock changing(m_changeLock);
    std::unique_lock lock(m_lock);
    const Change change = ++m_change;
    const Connection::Number firstNew = m_lastNumber + 1;
    m_linkUp = false;
    const auto previous = std::exchange(m_connection, nullptr);
    const auto upcoming = std::exchange(m_upcoming, nullptr);
    lock.unlock();

    for (const auto& connection : {previous, upcoming}) {
        if (connection)
            connection->Retire();
    }
    StopRetryConnectThread(); // first, because it starts the other
    StopConnectionMonitorThread();
    return {change, firstNew};
}

Connection::Number RackHostLink::Shut()
{
    {
        const std::scoped_lock lock(m_lock);
        m_closed = true;
    }
    return Drop().second;
}

void RackHostLink::StartRetryConnectThread(const std::string& address, int port)
{
    // Not a change of its own: a rack host that has found us meanwhile knows better than the file.
    constexpr Change first = 0;
    const Target target{address, port, m_settings.consoleName};
    Conclude(first, [&] { m_retryThread.start([=, this] { RetryConnectThreadFunc(first, target); }); });
}

void RackHostLink::ConnectToLaunched(Change change, int port, const std::string& consoleType)
{
    const Target target{"127.0.0.1", port, consoleType};
    std::shared_ptr<Connection> connection;
    const int result = ConnectToPX(change, target.address, port, Greeting::Due, connection);
    if (result == kConnectTimedOut)
        m_owner.StartNotifierServer();
    if (result != RPX_OK)
        return;

    // The link stays up all the same: the monitor finds the connection ended, and greets on a new one.
    if (!InitNotifier(*connection, consoleType))
        DebugTrace("Could not instantiate notifier client.");
    Conclude(change, [&] {
        m_owner.StopDiscovery();
        StartConnectionMonitorThread(change, target);
    });
}

void RackHostLink::Reconnect(const std::string& address, int port, int mirroringPort, bool afterCrash)
{
    const Change change = BeginChange();
    Conclude(change, [&] {
        m_owner.StopDiscovery();
        m_status.With([](auto& fields) { fields.peerToRemove.clear(); });
    });
    // The rack host has asked for this connection, so it knows where the console listens.
    std::shared_ptr<Connection> connection;
    if (ConnectToPX(change, address, port, Greeting::None, connection) != RPX_OK) {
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
    const Target target{address, port, m_settings.consoleName};
    Conclude(change, [&] { StartConnectionMonitorThread(change, target); });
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

void RackHostLink::CalledBack()
{
    std::shared_ptr<Connection> current;
    std::shared_ptr<Connection> upcoming;
    {
        const std::scoped_lock lock(m_lock);
        current = m_connection;
        upcoming = m_upcoming;
    }
    for (const auto& connection : {current, upcoming}) {
        if (connection)
            connection->CalledBack();
    }
}

std::shared_ptr<Connection> RackHostLink::Open(Change change, const std::string& address, int port,
                                               Greeting greeting, bool greetingOwesCallBack)
{
    Connection::Number number = 0;
    if (!Update(change, [&] { number = ++m_lastNumber; }))
        return nullptr;
    const auto connection =
        std::make_shared<Connection>(number, WithZone(address), port, greeting, greetingOwesCallBack);
    if (!Update(change, [&] { m_upcoming = connection; }))
        return nullptr;
    connection->Connect();
    return connection;
}

bool RackHostLink::Publish(Change change, const std::shared_ptr<Connection>& connection, bool up)
{
    return Update(change, [&] {
        m_connection = connection;
        m_upcoming = nullptr;
        m_linkUp = m_linkUp || up;
    });
}

int RackHostLink::ConnectToPX(Change change, const std::string& address, int port, Greeting greeting,
                              std::shared_ptr<Connection>& made)
{
    try {
        made = Open(change, address, port, greeting);
        return made && Publish(change, made, true) ? RPX_OK : RPX_INTERNAL_ERROR;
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

bool RackHostLink::InitNotifier(Connection& connection, const std::string& consoleText)
{
    try {
        connection.Greet({consoleText, m_owner.StartNotifierServer()});
        return true;
    } catch (const rpc::Error&) {
        return false;
    }
}

bool RackHostLink::Replace(Change change, const Target& target, bool greetingOwesCallBack)
{
    try {
        const auto connection =
            Open(change, target.address, target.port, Greeting::Due, greetingOwesCallBack);
        if (!connection || !Publish(change, connection, false) ||
            !InitNotifier(*connection, target.consoleText))
            return false;
        // Whatever the one before carried, this rack host may never have heard of.
        m_owner.EndCommandsSentBefore(connection->GetNumber());
        // A rack host need not call the console of its own accord, so it is given a reason to.
        if (greetingOwesCallBack)
            m_owner.AskForACallBack(connection);
        return true;
    } catch (const rpc::Error&) {
        return false;
    }
}

void RackHostLink::RetryConnectThreadFunc(Change change, const Target& target)
{
    for (;;) {
        std::shared_ptr<Connection> connection;
        if (ConnectToPX(change, target.address, target.port, Greeting::Due, connection) == RPX_OK &&
            InitNotifier(*connection, target.consoleText))
            break;
        if (!Update(change, [&] { m_linkUp = false; }) || !m_retryThread.sleep(kRetryInterval))
            return;
    }

    m_status.With(
        [&](auto& fields) { SetConnected(fields.record, RPX_CONNECTED, target.address, target.port); });
    m_owner.StopDiscovery();
    StartConnectionMonitorThread(change, target);
}

void RackHostLink::ConnectionMonitorThreadFunc(Change change, const Target& target)
{
    // A rack host whose calls stopped reaching the console is back only once one does again.
    bool callBacksLost = false;
    for (auto interval = 0ms; m_monitorThread.sleep(interval);) {
        const auto connection = ConnectionOf(change);
        if (!connection)
            return;
        // Awake by the time the silence would count as a loss.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(connection->Left());
        interval = std::clamp<std::chrono::milliseconds>(left, kRetryInterval, kPingInterval);

        const bool wasUp = m_linkUp;
        const auto loss = connection->Lost();
        if (loss != Liveness::Loss::None) {
            callBacksLost = callBacksLost || loss == Liveness::Loss::CallBacks;
            connection->Retire();
        }
        bool alive = false;
        if (wasUp && loss != Liveness::Loss::None) {
            // Reported lost before whatever answers on a new connection counts as its return.
            alive = false;
        } else if (!connection->Stands()) {
            alive = Replace(change, target, callBacksLost) && !callBacksLost;
        } else if (!wasUp) {
            // Greeted anew, and waiting to be called back.
            alive = !connection->Owed();
        } else if (m_owner.IsBusy()) {
            // A ping would have to wait behind the call.
            continue;
        } else {
            alive = connection->Ping();
        }
        if (!alive)
            interval = kRetryInterval;
        if (alive == wasUp)
            continue;
        if (!Update(change, [&] { m_linkUp = alive; }))
            return;

        // The monitor starts on a link that is up, so any link it gains is one it has lost.
        const int status = alive ? RPX_CONNECTED_AFTER_NETWORK_FAILURE : RPX_DISCONNECTED;
        m_status.With([&](auto& fields) { fields.record.status = status; });
        if (alive)
            callBacksLost = false;
        else
            m_owner.EndCommandsSentBefore(connection->GetNumber() + 1);
        m_owner.NotifyPXConnectionStatus(status);
        alive ? m_owner.StopDiscovery() : m_owner.StartDiscovery();
    }
}

void RackHostLink::StartConnectionMonitorThread(Change change, const Target& target)
{
    m_monitorThread.start([=, this] { ConnectionMonitorThreadFunc(change, target); });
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
