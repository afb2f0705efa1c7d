#pragma once

#include "remotecontrol/i_kcrpchandler.h"
#include "rpc/tcp_server.h"
#include "simulator/orders.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

namespace simulator {

/// A stand-in for the rack host, for tests and the demonstration. Any thread may call any member.
///
/// Like the real one it accepts an order at once and answers from a thread of its own, over one
/// connection to the console. It learns where that is from InitNotifier or from Adopt().
class RackHost {
public:
    /// Listens at once. Throws rpc::Error.
    explicit RackHost(std::string_view address = "127.0.0.1", int port = rpc::TcpServer::any_port);
    ~RackHost();

    int Port() const { return m_port; }
    void Edit(const std::function<void(Show&)>& edit);

    // What it has received.

    /// The texts of the calls since the last time. Of very many only the latest are kept.
    std::vector<std::string> TakeCalls();
    /// Waits for a call of the method and takes it out. Throws when none comes.
    Call Await(auto method) { return AwaitId(method.id); }
    /// The port that the console has named, or 0.
    int ConsolePort() const;

    // How it answers. Whatever is set here, the show changes as ordered.

    /// Runs in place of the usual answer, before the call is accepted. To throw fails the call.
    using Script = std::function<void(const Call&)>;
    void Intercept(auto method, Script script) { InterceptId(method.id, std::move(script)); }
    /// For every method that has no script of its own, except InitNotifier.
    void InterceptAll(Script script) { InterceptId(kAnyMethod, std::move(script)); }
    /// Accepts and says nothing; a test may Await() the call and Answer() it late.
    void Ignore(auto method) { Intercept(method, Ignoring()); }
    void CompleteWith(auto method, int code) { Intercept(method, Completing(code)); }
    void Refuse(auto method) { Intercept(method, Refusing()); }
    void AnswerAsUsual();

    // Talking to the console. These return when it has handled the call, and throw rpc::Error.

    template <int Id, class... Params>
    void Send(rpc::Method<Id, Params...> method, std::type_identity_t<Params>... arguments)
    {
        Send(MakeNotice(method, std::move(arguments)...));
    }
    void Send(const Notice& notice);
    /// The value, if there is one, then the completion.
    void Answer(const Call& call);
    void Reconnect(bool afterCrash = false, int mirroringPort = 0);
    void SayGoodbye();

    /// Queues a job for the answering thread. An rpc::Error ends only that job.
    void Later(std::function<void()> job);
    /// Returns when that thread has nothing left to do.
    void Settle();

    /// From then on it talks to that console only: a call under way to another one is given up.
    /// True when OnFirstGreeting has a job and it has not talked to that console since.
    bool Adopt(const std::string& consoleAddress, int consolePort);
    /// From then on queues the job for the answering thread when a console greets that it has not
    /// talked to before: a console is its address and the port that it names, so one that greets again
    /// on a new connection is the same console. Only then does it keep the consoles in mind.
    void OnFirstGreeting(std::function<void()> job);
    /// A further connection to the console, for a call that is not to wait behind the others.
    std::unique_ptr<rpc::Client> Dial() const;

    /// As if the cable were pulled, and plugged in again: the port and the show stay.
    void Vanish();
    void ComeBack();

private:
    static constexpr int kAnyMethod = -1;

    static Script Ignoring();
    static Script Refusing();
    Script Completing(int code);

    rpc::Servant MakeServant();
    void Receive(Call call, const Effect& effect);
    Call AwaitId(int method);
    void InterceptId(int method, Script script);
    void Work();

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    Show m_show;
    std::deque<Call> m_calls;
    std::map<int, Script> m_scripts;
    std::deque<std::function<void()>> m_jobs; ///< the first one may be running
    bool m_ending = false;
    std::string m_consoleAddress;
    int m_consolePort = 0;
    std::shared_ptr<rpc::Client> m_console;
    std::set<std::pair<std::string, int>> m_consoles; ///< since OnFirstGreeting
    std::function<void()> m_onFirstGreeting;

    std::mutex m_sending;
    rpc::TcpServer m_server;
    const int m_port;
    std::thread m_answering{&RackHost::Work, this};
};

} // namespace simulator
