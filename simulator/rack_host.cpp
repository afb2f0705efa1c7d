/*
 * Plays the rack host towards a console: it takes orders on an RPC server and talks back through a
 * client. Receive applies each order to the show under m_mutex, records it and picks a script or
 * the usual answer, which goes as a job to the answering thread running Work. Send makes the calls
 * to the console one at a time, outside that mutex. m_changed wakes whoever waits for calls, jobs
 * or the end.
 */
#include "simulator/rack_host.h"

#include <algorithm>

namespace simulator {
namespace {

constexpr size_t kCallsKept = 1000;
constexpr std::chrono::seconds kPatience{30};

std::unique_ptr<rpc::Client> Connection(const std::string& address, int port)
{
    auto client = std::make_unique<rpc::Client>(I_KCRPCNotifier::name, address, port);
    client->set_archive_version(kExtendedArchiveVersion);
    client->set_connect_timeout(kPatience);
    client->set_call_timeout(kPatience);
    return client;
}

} // namespace

RackHost::RackHost(std::string_view address, int port)
    : m_server(address), m_port(m_server.start(MakeServant(), port))
{
}

// The order matters: the server stops so that no more orders come, the flag wakes Work, and the
// cancel breaks off a call that the join would otherwise wait for. Jobs still queued are dropped.
RackHost::~RackHost()
{
    m_server.stop();
    {
        const std::scoped_lock lock(m_mutex);
        m_ending = true;
        m_changed.notify_all();
        if (m_console)
            m_console->cancel();
    }
    m_answering.join();
}

// The edit runs with the lock held, so it must not call methods of the host that lock too, such as
// Send.
void RackHost::Edit(const std::function<void(Show&)>& edit)
{
    const std::scoped_lock lock(m_mutex);
    edit(m_show);
}

void RackHost::Vanish()
{
    m_server.stop();
}

void RackHost::ComeBack()
{
    // Uses the port kept from the first start, so the console finds the host where it was.
    m_server.start(MakeServant(), m_port);
}

// ---- Receiving

rpc::Servant RackHost::MakeServant()
{
    rpc::Servant servant(I_KCRPCHandler::name);
    ServeOrders(servant, std::bind_front(&RackHost::Receive, this));
    servant.on(I_KCRPCHandler::InitNotifier,
               [this](const rpc::Caller& caller, RequestHandle handle, PX_INIT_INFORMATION& init) {
                   const bool first = Adopt(caller.address, init.notificationPort);
                   Receive({I_KCRPCHandler::InitNotifier.id, handle, "InitNotifier " + init.console},
                           [](Show&, Call&) {});
                   if (first) {
                       std::function<void()> job;
                       {
                           const std::scoped_lock lock(m_mutex);
                           job = m_onFirstGreeting;
                       }
                       // Queued, so that the console's greeting can return while the job is
                       // calling it back.
                       Later(std::move(job));
                   }
               });
    return servant;
}

void RackHost::Receive(Call call, const Effect& effect)
{
    const bool isRequest = call.method != I_KCRPCHandler::InitNotifier.id;
    Script script;
    {
        const std::scoped_lock lock(m_mutex);
        effect(m_show, call);
        if (m_calls.size() == kCallsKept)
            m_calls.pop_front();
        m_calls.push_back(call);
        m_changed.notify_all();

        // A method's own script goes before the one for any method. InitNotifier gets only its
        // own, and without one it is not answered at all.
        if (m_scripts.contains(call.method))
            script = m_scripts[call.method];
        else if (isRequest)
            script = m_scripts[kAnyMethod];
    }
    // Runs after the lock is released, since scripts and Later take it themselves. What a script
    // throws leaves through the handler, with the show already changed.
    if (script)
        script(call);
    else if (isRequest)
        Later([this, call] { Answer(call); });
}

std::vector<std::string> RackHost::TakeCalls()
{
    const std::scoped_lock lock(m_mutex);
    std::vector<std::string> texts;
    for (; !m_calls.empty(); m_calls.pop_front())
        texts.push_back(m_calls.front().text);
    return texts;
}

// Takes the oldest matching call out of the record and leaves the others, so awaiting the same
// method twice gives two calls in turn.
Call RackHost::AwaitId(int method)
{
    const auto find = [&] { return std::ranges::find(m_calls, method, &Call::method); };
    std::unique_lock lock(m_mutex);
    if (!m_changed.wait_for(lock, kPatience, [&] { return find() != m_calls.end(); }))
        throw std::runtime_error("no call of method " + std::to_string(method) + " has come");
    const Call call = *find();
    m_calls.erase(find());
    return call;
}

// ---- Scripts

void RackHost::InterceptId(int method, Script script)
{
    const std::scoped_lock lock(m_mutex);
    m_scripts[method] = std::move(script);
}

void RackHost::AnswerAsUsual()
{
    const std::scoped_lock lock(m_mutex);
    m_scripts.clear();
}

RackHost::Script RackHost::Ignoring()
{
    return [](const Call&) {};
}

RackHost::Script RackHost::Refusing()
{
    return [](const Call& call) { throw std::runtime_error("refused: " + call.text); };
}

RackHost::Script RackHost::Completing(int code)
{
    return [this, code](Call call) {
        call.code = code;
        Later([this, call] { Answer(call); });
    };
}

// ---- Talking to the console

bool RackHost::Adopt(const std::string& consoleAddress, int consolePort)
{
    const std::scoped_lock lock(m_mutex);
    // The console before may have stopped listening; a call to it must not hold up the new one's answers.
    if (m_console && (consoleAddress != m_consoleAddress || consolePort != m_consolePort))
        m_console->cancel();
    m_consoleAddress = consoleAddress;
    m_consolePort = consolePort;
    m_console = Connection(consoleAddress, consolePort);
    // Without a job set, the console is not entered as known, so its next greeting after
    // OnFirstGreeting still counts as its first.
    return m_onFirstGreeting && m_consoles.emplace(consoleAddress, consolePort).second;
}

void RackHost::OnFirstGreeting(std::function<void()> job)
{
    const std::scoped_lock lock(m_mutex);
    m_onFirstGreeting = std::move(job);
}

int RackHost::ConsolePort() const
{
    const std::scoped_lock lock(m_mutex);
    return m_consolePort;
}

std::unique_ptr<rpc::Client> RackHost::Dial() const
{
    const std::scoped_lock lock(m_mutex);
    return Connection(m_consoleAddress, m_consolePort);
}

void RackHost::Send(const Notice& notice)
{
    const std::scoped_lock turn(m_sending);
    std::unique_lock lock(m_mutex);
    // The copy keeps the client alive if Adopt replaces it during the call, and the mutex is free
    // meanwhile so that orders can still come in.
    const auto console = m_console;
    lock.unlock();
    if (!console)
        throw rpc::Error(rpc::ErrorId::connect_failed, "no console is known");
    notice(*console);
}

void RackHost::Answer(const Call& call)
{
    // The value goes ahead of the status that marks the request done; if sending it throws, no
    // status follows.
    if (call.value)
        Send(call.value);
    Send(I_KCRPCNotifier::UpdateStatus, call.handle, kDone, call.code);
}

void RackHost::Reconnect(bool afterCrash, int mirroringPort)
{
    Send(I_KCRPCNotifier::Reconnect, m_port, mirroringPort, afterCrash);
}

void RackHost::SayGoodbye()
{
    Send(I_KCRPCNotifier::DisconnectFromPX);
}

// ---- The answering thread

void RackHost::Later(std::function<void()> job)
{
    const std::scoped_lock lock(m_mutex);
    m_jobs.push_back(std::move(job));
    m_changed.notify_all();
}

void RackHost::Settle()
{
    std::unique_lock lock(m_mutex);
    if (!m_changed.wait_for(lock, kPatience, [&] { return m_jobs.empty(); }))
        throw std::runtime_error("the answering thread is stuck");
}

void RackHost::Work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [&] { return m_ending || !m_jobs.empty(); });
        if (m_ending)
            return;
        // The emptied job keeps its place in the queue until it has run, so Settle also waits for
        // the one in progress. A job that called Settle would wait for itself until the time is
        // up.
        const auto job = std::move(m_jobs.front());
        lock.unlock();
        // Only rpc::Error is caught; anything else would leave the thread and end the process, so
        // jobs must handle it themselves.
        try {
            job();
        } catch (const rpc::Error&) {
            // The console has gone, which a rack host takes in its stride.
        }
        lock.lock();
        m_jobs.pop_front();
        m_changed.notify_all();
    }
}

} // namespace simulator
