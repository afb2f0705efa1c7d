#pragma once

#include "foundation/threads/worker.h"
#include "remotecontrol/link/connection.h"
#include "remotecontrol/link/link_status.h"

#include <atomic>
#include <memory>
#include <utility>

/// The link to the rack host: making it, watching it, and giving it up.
///
/// Whatever replaces the link begins a new Change, which cuts short all work for the older ones.
/// So nobody holds a lock while it connects or reports, and the latest word wins.
class RackHostLink {
public:
    /// Only NotifyPXConnectionStatus may reach the host; it is called with no lock held.
    class Owner {
    public:
        virtual int StartNotifierServer() = 0;
        virtual bool IsBusy() const = 0;
        virtual void NotifyPXConnectionStatus(int status) = 0;
        virtual void WriteConfig(const std::string& address, int port) = 0;
        virtual void StartDiscovery() = 0;
        virtual void StopDiscovery() = 0;
        /// No rack host can answer what was sent on a connection numbered below `firstLive` any more.
        virtual void EndCommandsSentBefore(Connection::Number firstLive) = 0;
        /// Asks the rack host, on a connection that the link has not let requests use yet, a question
        /// that it answers by calling the console. Returns once the rack host has taken it, or not.
        virtual void AskForACallBack(std::shared_ptr<Connection> connection) = 0;

    protected:
        ~Owner() = default;
    };

    struct Settings {
        bool ipv6 = false;
        std::string adapterName;
        /// What the console is called when the link greets a rack host in remote mode.
        std::string consoleName;
    };

    using Change = unsigned;

    RackHostLink(Owner& owner, LinkStatus& status, Settings settings);
    ~RackHostLink() { Close(); }

    bool IsUp() const { return m_linkUp; }
    /// Null while the link is down.
    std::shared_ptr<Connection> Current() const;

    /// Drops the link and returns once its threads have ended, and ends the commands that it carried.
    /// Never from one of those.
    Change BeginChange();
    /// The last change: no link is made after it.
    void Close() { Shut(); }
    /// Close(), for a rack host that could not start: the commands that the link carried end as well.
    void GiveUp() { m_owner.EndCommandsSentBefore(Shut()); }

    /// Remote mode: tries, on a thread of its own, until the rack host answers.
    void StartRetryConnectThread(const std::string& address, int port);
    /// Launch mode: tries once.
    void ConnectToLaunched(Change change, int port, const std::string& consoleType);

    // The rack host's own wishes.
    void Reconnect(const std::string& address, int port, int mirroringPort, bool afterCrash);
    void DisconnectFromPX();

    /// The rack host has called the console, which the connections' Liveness counts as heard.
    void CalledBack();

private:
    /// Where the link leads, and what it is called when it greets a rack host there.
    struct Target {
        std::string address;
        int port = 0;
        std::string consoleText;
    };

    /// Answers the change, and the number of the first connection made after it.
    std::pair<Change, Connection::Number> Drop();
    /// Closes, and answers the number that no connection reaches.
    Connection::Number Shut();

    /// Makes a connection that only the caller knows of until it is published. Null when the change
    /// is not the latest. Throws rpc::Error.
    std::shared_ptr<Connection> Open(Change change, const std::string& address, int port,
                                     Connection::Greeting greeting, bool greetingOwesCallBack = false);
    /// Lets requests use it, and counts the link up if `up`.
    bool Publish(Change change, const std::shared_ptr<Connection>& connection, bool up);
    /// Opens and publishes with the link up, or traces the failure: RPX_OK, kConnectTimedOut or
    /// RPX_INTERNAL_ERROR.
    int ConnectToPX(Change change, const std::string& address, int port, Connection::Greeting greeting,
                    std::shared_ptr<Connection>& made);
    std::string WithZone(const std::string& address) const;
    bool InitNotifier(Connection& connection, const std::string& consoleText);
    /// Opens, publishes and greets a connection in place of one that has ended. With
    /// `greetingOwesCallBack`, the link counts as up there only once the rack host has called back.
    bool Replace(Change change, const Target& target, bool greetingOwesCallBack);

    void RetryConnectThreadFunc(Change change, const Target& target);
    void ConnectionMonitorThreadFunc(Change change, const Target& target);
    void StartConnectionMonitorThread(Change change, const Target& target);
    void StopRetryConnectThread() { m_retryThread.stop(); }
    void StopConnectionMonitorThread() { m_monitorThread.stop(); }

    // Each runs its step only if the change is still the latest, and answers whether it was.
    /// For a quick step on the fields.
    bool Update(Change change, const std::function<void()>& step);
    /// For a step with effects elsewhere. Not on the link's own threads, which need none of it:
    /// a newer change waits for them.
    bool Conclude(Change change, const std::function<void()>& step);
    std::shared_ptr<Connection> ConnectionOf(Change change);

    Owner& m_owner;
    LinkStatus& m_status;
    const Settings m_settings;

    kvThread::Monitor m_changeLock; // taken before m_lock, and by no export but RPXRelease
    mutable kvThread::Monitor m_lock;
    Change m_change = 0;
    bool m_closed = false;
    Connection::Number m_lastNumber = 0;
    std::shared_ptr<Connection> m_connection;
    std::shared_ptr<Connection> m_upcoming; ///< being made and greeted, before requests may use it
    std::atomic<bool> m_linkUp = false;     // written under m_lock

    kvThread::Worker m_monitorThread;
    kvThread::Worker m_retryThread;
};
