/*
 * Times the library's exports against floors that exchange equal frames over bare sockets. In the
 * peer process, ServeConsole starts a LeanRackHost for the library to talk to and an AnswerBare
 * thread for each floor; it must have returned before MeasureConsole connects. MeasureConsole then
 * drives a Console through the exports and a Floor through the same exchange, with calls on one
 * connection and answers on another. Both processes build their frames from the same Question
 * functions, which is how each side knows how many bytes to expect.
 */
#include "bench/console.h"

#include "bench/bare_socket.h"
#include "bench/measure.h"
#include "bench/usage.h"
#include "remotecontrol/i_kcrpchandler.h"
#include "remotecontrol/i_kcrpcnotifier.h"
#include "remotecontrol/wire_records.h"
#include "rpc/message.h"
#include "rpc/tcp_server.h"
#include "rpc/writer.h"
#include "tests/support/console/exports.h"
#include "tests/support/console/trace.h"
#include "tests/support/network.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <optional>
#include <thread>

namespace bench {
namespace {

using namespace std::chrono_literals;
using support::rpx;
using Handler = I_KCRPCHandler;
using Notifier = I_KCRPCNotifier;

constexpr int kRackHostPort = 20003;
constexpr int kCommandFloorPort = 20004;
constexpr int kRackNameFloorPort = 20005;
constexpr int kSnapshotsFloorPort = 20006;
// Nothing here listens on this port, so that a connection to it is refused.
constexpr int kClosedPort = 20007;

constexpr int kRack = 1;
constexpr const char* kRackName = "Vocals";
constexpr int kSnapshots = 1000;
constexpr int kChannel = 9;
constexpr int kDone = 2;
constexpr int kReleases = 10;
constexpr auto kIdleTime = 5s;
constexpr auto kBeforeRelease = 250ms;
constexpr auto kBetweenCommands = 1ms;

// ---- The bytes that the floors exchange: those of the library and the lean rack host, with another handle.

constexpr RequestHandle kHandle = 1;

// The method serves only to deduce Id. The arguments are written by their own types and are not
// converted to Params, so the caller must pass the exact types, as with std::string(kRackName).
// The archive version goes into the header and the writer alike, because the two must agree.
template <int Id, class... Params>
std::string CallFrame(std::string_view binding, int archive, rpc::Method<Id, Params...>,
                      const auto&... arguments)
{
    std::string frame;
    rpc::begin_request(frame, {.binding = binding, .method = Id, .versions = {.archive = archive}});
    rpc::Writer(frame, archive)(arguments...);
    rpc::finish(frame);
    return frame;
}

/// As the library calls the rack host: its client keeps to the basic archive.
std::string ToRackHost(auto method, const auto&... arguments)
{
    return CallFrame(Handler::name, 0, method, arguments...);
}

/// As the rack host calls the console back.
std::string ToConsole(auto method, const auto&... arguments)
{
    return CallFrame(Notifier::name, kExtendedArchiveVersion, method, arguments...);
}

// A result that carries no values. It replies to calls in both directions, and its size is what a
// receiver of a reply waits for.
std::string ResultFrame()
{
    std::string frame;
    rpc::begin_result(frame);
    rpc::finish(frame);
    return frame;
}

SNAPSHOTS_INFO Snapshots()
{
    SNAPSHOTS_INFO snapshots{.count = kSnapshots};
    for (int number = 0; number < kSnapshots; ++number) {
        // Number 250 gives "Act 3, cue 250: full band, lights up", and the last, 999, is in act
        // 10.
        snapshots.names.push_back("Act " + std::to_string(number / 100 + 1) + ", cue " +
                                  std::to_string(number) + ": full band, lights up");
        snapshots.indexes.push_back(number);
    }
    return snapshots;
}

/// A getter's exchange: its call, the rack host's answer and status, each replied to, and the call's reply.
struct Question {
    std::string call;
    // Empty for a command. Both AnswerBare and Floor then leave out the answer and the status,
    // although the status is filled in all the same.
    std::string answer;
    std::string status = ToConsole(Notifier::UpdateStatus, kHandle, kDone, 0);
    std::string reply = ResultFrame();
};

Question RackNameQuestion()
{
    return {.call = ToRackHost(Handler::GetRackName, kHandle, kRack),
            .answer = ToConsole(Notifier::GiveRackName, kHandle, std::string(kRackName))};
}

Question SnapshotsQuestion()
{
    return {.call = ToRackHost(Handler::GetListOfSnapshots, kHandle),
            .answer = ToConsole(Notifier::GiveListOfSnapshots, kHandle, Snapshots())};
}

/// A command's exchange: its call and the reply.
Question CommandQuestion()
{
    return {.call = ToRackHost(Handler::ShowRackByStartingChannelIndex, kHandle, kChannel)};
}

// ---- The peer

/// The first connection carries the console's calls, the second the rack host's answers.
void AnswerBare(BareSocket listener, Question question)
{
    // Mirrors Floor step for step: a receive on one side must meet a send of the same size on the
    // other, or both block. The accepts come in the order in which Floor connects. Only one pair
    // of connections is served, so a port is good for one Floor. When the console's process ends,
    // a receive or send throws and the thread finishes.
    try {
        const BareSocket calls = listener.Accept();
        const BareSocket answers = listener.Accept();
        for (std::string call(question.call.size(), '\0'), reply(question.reply.size(), '\0');;) {
            calls.Receive(call);
            if (!question.answer.empty()) {
                answers.Send(question.answer);
                answers.Receive(reply);
                answers.Send(question.status);
                answers.Receive(reply);
            }
            calls.Send(question.reply);
        }
    } catch (const std::exception&) {
        // The measurement is over.
    }
}

/// A call back to the console, made once, into which each request's handle is written.
class Answer {
public:
    template <int Id, class... Params>
    explicit Answer(rpc::Method<Id, RequestHandle, Params...> method, const Params&... value)
        : m_frame(ToConsole(method, kHandle, value...))
    {
        // Two frames that differ only in their handle show where it lies, without knowledge of the
        // layout. Handles 1 and 2 differ in their lowest byte, so the place found is the start of
        // the handle as long as that byte comes first on the wire.
        const std::string other = ToConsole(method, kHandle + 1, value...);
        m_handleAt = static_cast<std::size_t>(std::ranges::mismatch(m_frame, other).in1 - m_frame.begin());
    }

    // Changes the one frame in place, so the reference holds the right handle only until the next
    // call. The rack host calls this with m_calling held.
    const std::string& For(RequestHandle handle)
    {
        std::memcpy(&m_frame[m_handleAt], &handle, sizeof handle);
        return m_frame;
    }

private:
    std::string m_frame;
    std::size_t m_handleAt;
};

/// A rack host that costs as little as the floor's peer, so that what is measured is the library: it
/// sends bytes made beforehand. It answers a question before it replies to the call, on the call's
/// own thread; a command it completes from a thread of its own, once it has replied, as the real one does.
class LeanRackHost {
public:
    LeanRackHost()
    {
        // The handlers are registered before the server starts, so the first call already finds
        // them.
        rpc::Servant servant(Handler::name);
        servant.on(Handler::InitNotifier, [this](RequestHandle, PX_INIT_INFORMATION& init) {
            const std::scoped_lock lock(m_calling);
            // Each InitNotifier puts a new connection in place of the last, so answers go to the
            // console that came most recently. The other handlers use m_console unchecked and rely
            // on this call having come first.
            m_console = BareSocket::Connect(init.notificationPort);
        });
        servant.on(Handler::GetCurrentSnapshotNumber,
                   [this](RequestHandle handle) { Tell(handle, m_number); });
        servant.on(Handler::GetRackName, [this](RequestHandle handle, int) { Tell(handle, m_rackName); });
        servant.on(Handler::GetListOfSnapshots, [this](RequestHandle handle) { Tell(handle, m_snapshots); });
        servant.on(Handler::ShowRackByStartingChannelIndex, [this](RequestHandle handle, int) {
            // The handler only queues the handle and returns, so the reply to the command does not
            // wait for the exchange that completes it.
            const std::scoped_lock lock(m_queue);
            m_commands.push_back(handle);
            m_commanded.notify_one();
        });
        m_server.start(servant, kRackHostPort);
    }

private:
    /// The answer, if there is one, then the status.
    void Tell(RequestHandle handle, Answer& answer)
    {
        // Held over the answer and the status together, so that no other request's messages come
        // between them and m_reply has one user at a time.
        const std::scoped_lock lock(m_calling);
        m_console->Send(answer.For(handle));
        m_console->Receive(m_reply);
        Tell(handle);
    }

    // Sends the status alone. The caller must already hold m_calling: it is not recursive, so
    // taking it here would lock up the two callers, which both have it.
    void Tell(RequestHandle handle)
    {
        m_console->Send(m_done.For(handle));
        m_console->Receive(m_reply);
    }

    void Complete()
    {
        for (;;) {
            RequestHandle handle;
            {
                // The queue's lock is given up before m_calling is taken, so commands can still be
                // queued while a status is being exchanged.
                std::unique_lock lock(m_queue);
                m_commanded.wait(lock, [&] { return !m_commands.empty(); });
                handle = m_commands.front();
                m_commands.pop_front();
            }
            const std::scoped_lock lock(m_calling);
            Tell(handle);
        }
    }

    std::mutex m_queue;
    std::condition_variable m_commanded;
    std::deque<RequestHandle> m_commands;

    std::mutex m_calling; ///< the connection to the console, and what goes over it
    std::optional<BareSocket> m_console;
    std::string m_reply = ResultFrame();
    Answer m_number{Notifier::GiveCurrentSnapshotNumber, 0};
    Answer m_rackName{Notifier::GiveRackName, std::string(kRackName)};
    Answer m_snapshots{Notifier::GiveListOfSnapshots, Snapshots()};
    Answer m_done{Notifier::UpdateStatus, kDone, 0};

    rpc::TcpServer m_server{"127.0.0.1"};
    // Declared last, so that the thread starts when the queue, its mutex and the answers exist.
    // Complete never returns and nobody joins it, so the object has to live as long as the
    // process: destroying a joinable std::thread terminates the program.
    std::thread m_completing{&LeanRackHost::Complete, this};
};

// ---- The console's side of the floors

class Floor {
public:
    // The members are initialised in the order of their declaration: the question first, as the
    // buffers take their sizes from it, then the connection for calls, then the one for answers.
    // AnswerBare accepts them in that order, and would take one for the other if the members were
    // swapped.
    Floor(int port, Question question)
        : m_question(std::move(question)), m_calls(BareSocket::Connect(port)),
          m_answers(BareSocket::Connect(port))
    {
    }

    /// Exchanges the bytes, and writes the same trace lines.
    void operator()()
    {
        // The reply to the call is read last, because the peer sends it only after both of its own
        // messages have been replied to.
        m_calls.Send(m_question.call);
        if (!m_question.answer.empty()) {
            m_answers.Receive(m_answer);
            m_answers.Send(m_question.reply);
            m_answers.Receive(m_status);
            m_answers.Send(m_question.reply);
        }
        m_calls.Receive(m_reply);
        // The lines were recorded from the library's own run, so their cost falls on both sides
        // and drops out of the ratio.
        for (const std::string& line : m_traceLines)
            PassOnTraceLine(line.c_str());
    }

    void Trace(std::vector<std::string> lines) { m_traceLines = std::move(lines); }

private:
    Question m_question;
    BareSocket m_calls;
    BareSocket m_answers;
    // Receive fills exactly the size it is given, so these buffers must be as long as the frames
    // that the peer sends. One too short would leave bytes behind for the next exchange.
    std::string m_reply = std::string(m_question.reply.size(), '\0');
    std::string m_answer = std::string(m_question.answer.size(), '\0');
    std::string m_status = std::string(m_question.status.size(), '\0');
    std::vector<std::string> m_traceLines;
};

/// Keeps the trace lines that one operation writes, and passes every line on as nobody listening would.
class TraceRecorder {
public:
    // The redirection is given a plain function, which can reach no object, and that is why the
    // recorder's state is static.
    TraceRecorder() { support::RedirectTrace(Write); }

    /// Those of all threads, or of the calling one only.
    std::vector<std::string> Of(const Operation& operation, bool allThreads)
    {
        {
            const std::scoped_lock lock(mutex);
            lines.clear();
            recording = true;
        }
        // Runs without the lock, since Write takes the same mutex for each line and would
        // otherwise deadlock.
        operation();
        const std::scoped_lock lock(mutex);
        recording = false;
        std::vector<std::string> kept;
        // With allThreads false, lines that other threads happened to write in the meantime are
        // dropped.
        for (const auto& [thread, line] : lines)
            if (allThreads || thread == std::this_thread::get_id())
                kept.push_back(line);
        return kept;
    }

private:
    static void Write(const char* line)
    {
        {
            const std::scoped_lock lock(mutex);
            if (recording)
                lines.emplace_back(std::this_thread::get_id(), line);
        }
        // Outside the lock, so that threads do not queue up behind each other for the cost of
        // passing a line on.
        PassOnTraceLine(line);
    }

    static inline std::mutex mutex;
    static inline bool recording = false;
    static inline std::vector<std::pair<std::thread::id, std::string>> lines;
};

// ---- The console

/// A console in remote mode, with the configuration file that names the rack host.
class Console {
public:
    Console(const char* address, int port)
    {
        // The file has to be in place before InitEx, which is given the folder's path.
        m_folder.Write("RemotePraxitone.config", "<Connection><LCPxIP>" + std::string(address) +
                                                     "</LCPxIP><LCPXTCPPort>" + std::to_string(port) +
                                                     "</LCPXTCPPort></Connection>");
        RPX_CALLBACK_TABLE callbacks{};
        callbacks.completionProc = OnCompletion;
        Require(rpx.InitEx(&m_core, &callbacks, this, 30, "", 80, "", "Bench", "Desk", "Front",
                           m_folder.Path().c_str(), "", 0),
                "start");
    }
    // The core keeps the address of this object for its callbacks, so it must neither be copied
    // nor move.
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;
    ~Console()
    {
        // Runs before the members are destroyed, so that a completion during the release still
        // finds the mutex and the condition variable.
        if (m_core)
            Release();
    }

    RPX_HANDLE Core() const { return m_core; }
    int Completions()
    {
        const std::scoped_lock lock(m_mutex);
        return m_completions;
    }

    /// Until the rack host answers.
    void AwaitLink() const
    {
        int snapshot;
        // Asks again and again until one question succeeds, which shows that the link works in
        // both directions.
        if (!support::Eventually([&] { return rpx.GetCurrentSnapshotNumber(m_core, &snapshot) == RPX_OK; }))
            throw std::runtime_error("the console found no rack host");
    }
    /// Until every request so far has completed.
    void AwaitCompletions(int requests)
    {
        std::unique_lock lock(m_mutex);
        // The count only grows, so completions that came before the wait began are seen at once.
        if (!m_changed.wait_for(lock, support::kPatience, [&] { return m_completions >= requests; }))
            throw std::runtime_error("a command did not complete");
    }

    void Release()
    {
        Require(rpx.Release(m_core), "release");
        // Keeps the destructor from releasing the core a second time after an explicit release.
        m_core = nullptr;
    }

    static void Require(int result, const char* step)
    {
        if (result != RPX_OK)
            throw std::runtime_error(std::string("the console could not ") + step + ": " +
                                     std::to_string(result));
    }

private:
    static void RPX_CALL OnCompletion(void* console, int) { static_cast<Console*>(console)->Note(); }

    // The change is made under the mutex, so that AwaitCompletions cannot miss it between its
    // check and its wait.
    void Note()
    {
        const std::scoped_lock lock(m_mutex);
        ++m_completions;
        m_changed.notify_all();
    }

    const support::TempFolder m_folder;
    RPX_HANDLE m_core = nullptr;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_completions = 0;
};

void MeasureCommand(Console& console, TraceRecorder& trace)
{
    // Starts from the count so far, so that completions from before are not taken for those of the
    // commands. The lambdas hold it by reference, and so the copies that Compare makes of them
    // share one count.
    int requests = console.Completions();
    const auto command = [&] {
        Console::Require(rpx.ShowRack(console.Core(), kChannel), "show a rack");
        ++requests;
    };
    // A console does not give commands back to back, and after a pause a processor is slower to wake:
    // the floor pauses as long.
    const auto settle = [&] {
        // Before a run of the floor there is usually nothing left to wait for, and only the pause
        // remains.
        console.AwaitCompletions(requests);
        std::this_thread::sleep_for(kBetweenCommands);
    };

    Floor floor(kCommandFloorPort, CommandQuestion());
    // Gives one real command, which is counted like the rest and awaited by the first settle. Only
    // the calling thread's lines are kept, because what is timed ends when the export returns. The
    // lines must be set before Compare, which is handed a copy of the floor.
    floor.Trace(trace.Of(command, false));
    PrintRow("a command, export to return", Compare(command, floor, 100, settle),
             {.native = 1.25, .wine = 1.5});
    settle();
}

/// With the trace lines in the floor, where there is a recorder.
void MeasureQuestion(std::string_view what, const Operation& question, Floor floor, Target target,
                     TraceRecorder* trace)
{
    // A question returns only when its answer has arrived, so the lines that other threads write
    // on the way belong to its cost too.
    if (trace)
        floor.Trace(trace->Of(question, true));
    // By reference, as std::function would otherwise copy the floor with its buffers and lines.
    PrintRow(what, Compare(question, std::ref(floor)), target);
}

void MeasureRelease(std::string_view what, const char* address, int port, bool awaitLink)
{
    std::optional<Console> console;
    const auto start = [&] {
        // Replaces the console of the previous round, which has been released by then. This is the
        // untimed part of each round.
        console.emplace(address, port);
        if (awaitLink)
            console->AwaitLink();
        else
            std::this_thread::sleep_for(kBeforeRelease);
    };
    const Figures figures = Time([&] { console->Release(); }, kReleases, start);
    // With ten samples the 99th percentile is the one at index 10 * 99 / 100 = 9, the slowest,
    // hence "at most".
    PrintReading(what, std::chrono::duration<double, std::milli>(figures.p99).count(), "ms at most", 100);
}

void MeasureIdleCore()
{
    // Read before the console exists, so that the difference covers all that it holds once
    // connected.
    const std::int64_t heapBefore = HeapInUse();
    Console console("127.0.0.1", kRackHostPort);
    console.AwaitLink();

    const auto started = std::chrono::steady_clock::now();
    const auto spentBefore = ProcessorTime();
    std::this_thread::sleep_for(kIdleTime);
    const std::chrono::duration<double> spent = ProcessorTime() - spentBefore;
    // Measured, because a sleep may last longer than it was asked to.
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;

    // A share of one processor: 25 ms spent on all threads in 5 s is 0.5 %, just at the limit.
    PrintReading("a connected, idle core: processor", 100 * spent / elapsed, "%", 0.5);
    PrintReading("a connected, idle core: heap", static_cast<double>(HeapInUse() - heapBefore) / (1 << 20),
                 "MB", 2);
}

} // namespace

void ServeConsole()
{
    // Static, so that it outlives this call: its server and its thread go on serving.
    static LeanRackHost rackHost;
    // The listener is made on this thread, before the new one starts, so the port accepts
    // connections by the time the function returns.
    std::thread(AnswerBare, BareSocket::Listen(kCommandFloorPort), CommandQuestion()).detach();
    std::thread(AnswerBare, BareSocket::Listen(kRackNameFloorPort), RackNameQuestion()).detach();
    std::thread(AnswerBare, BareSocket::Listen(kSnapshotsFloorPort), SnapshotsQuestion()).detach();
}

void MeasureConsole()
{
    // Comes before the first console, so that the library's trace goes through the recorder from
    // the start.
    TraceRecorder trace;
    {
        // The block releases this console before the next ones connect, since the rack host keeps
        // a connection to one console at a time.
        Console console("127.0.0.1", kRackHostPort);
        console.AwaitLink();
        MeasureCommand(console, trace);

        char name[RPX_NAME_SIZE];
        MeasureQuestion(
            "RPXGetRackName, export to return",
            [&] { Console::Require(rpx.GetRackName(console.Core(), kRack, name), "get a rack's name"); },
            Floor(kRackNameFloorPort, RackNameQuestion()), {.native = 1.3, .wine = 1.5}, &trace);

        // Made once, outside the timed call, so that its allocation is not part of the figure.
        const auto snapshots = std::make_unique<RPX_OCCUPIED_SNAPSHOTS>();
        MeasureQuestion(
            "RPXGetListOfSnapshots, 1000 names",
            [&] {
                Console::Require(rpx.GetListOfSnapshots(console.Core(), snapshots.get()), "list snapshots");
            },
            Floor(kSnapshotsFloorPort, SnapshotsQuestion()), {.native = 2, .wine = 2}, nullptr);
    }

    MeasureRelease("RPXRelease, connected", "127.0.0.1", kRackHostPort, true);
    MeasureRelease("RPXRelease, rack host refusing", "127.0.0.1", kClosedPort, false);
    MeasureRelease("RPXRelease, rack host silent", support::kSilentIPv4, kRackHostPort, false);
    MeasureIdleCore();
}

} // namespace bench
