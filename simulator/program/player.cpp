// The rack host's side of Windows. It shares no code with the library's, so that each checks the other.
#include "simulator/program/player.h"

#include "simulator/finder.h"
#include "simulator/program/usage.h"

#include <algorithm>
#include <filesystem>
#include <windows.h>

namespace simulator {
namespace {

using Notifier = I_KCRPCNotifier;

constexpr int kStartFailed = -2;
constexpr std::chrono::seconds kSearchTime{30};

/// What NotifyRemoteOperation carries: an operation, and for some a parameter.
enum Operation {
    kSessionLoaded = 6,
    kImportSession = 7,
    kCloseConsole = 8,
    kNeedsAttention = 9,
    kTempo = 704
};
enum OperationParameter {
    kNone = 0,
    kNewSession = 601,
    kLoadSession = 602,
    kImportStarted = 701,
    kImportCompleted = 702
};

/// The rack host's words for the state of a mirror.
const std::map<std::string, int> kMirrorStates{{"active", 3}, {"ended", 4}, {"broken", 5}};

bool OnOrOff(const std::string& value)
{
    if (value != "on" && value != "off")
        throw std::invalid_argument("not on or off: " + value);
    return value == "on";
}

int Number(const std::string& value)
{
    size_t end = 0;
    try {
        const int number = std::stoi(value, &end);
        if (end == value.size())
            return number;
    } catch (const std::logic_error&) {
    }
    throw std::invalid_argument("not a number: " + value);
}

void ReportStart(RackHost& host)
{
    host.Send(Notifier::NotifyPraxitoneStarted, GetCurrentProcessId(), 0);
}

// A rack host that cannot start says so and ends: the console has stopped listening to it.
void FailToStart(RackHost& host)
{
    host.Send(Notifier::NotifyPraxitoneStarted, 0, kStartFailed);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
}

void ReportStatus(RackHost& host, bool connected)
{
    host.Send(Notifier::GivePraxitoneMachineStatus, {host.Port(), connected, "Stand-in", "127.0.0.1"});
}

void Greet(RackHost& host)
{
    ReportStart(host);
    ReportStatus(host, true);
    host.Send(Notifier::NotifyAudioStatus, true);
}

void AskForAttention()
{
    PostMessageA(HWND_BROADCAST, RegisterWindowMessageA("KCPX_PRAXITONE_NEEDS_ATTENTION"), TRUE, 0);
}

void End(int exitCode)
{
    TerminateProcess(GetCurrentProcess(), exitCode);
}

std::string Find(RackHost& host, const std::string& adapter)
{
    if (adapter.empty())
        throw std::invalid_argument("find needs the IPv4 address of an adapter of this computer");
    std::optional<Announcement> console;
    try {
        console = FindConsole(adapter, kSearchTime);
    } catch (const rpc::Error&) {
        throw std::invalid_argument("not the IPv4 address of an adapter of this computer: " + adapter);
    }
    if (!console) {
        throw std::runtime_error("no console has answered through " + adapter + " within " +
                                 std::to_string(kSearchTime.count()) + " s");
    }
    host.Adopt(console->address, console->port);
    ReportStart(host);
    host.Reconnect();
    return "found \"" + console->consoleName + "\" at " + console->address;
}

std::string Calls(RackHost& host)
{
    std::string calls;
    for (const std::string& call : host.TakeCalls())
        calls += (calls.empty() ? "" : "\n") + call;
    return calls;
}

void Operate(RackHost& host, Operation operation, OperationParameter parameter = kNone)
{
    host.Send(Notifier::NotifyRemoteOperation, operation, parameter);
}

void SendRacks(RackHost& host)
{
    PX_RACKS_INFO racks;
    host.Edit([&](const Show& show) { racks.racks = show.racks; });
    host.Send(Notifier::NotifyRacksConfigChanged, racks);
    host.Send(Notifier::NotifyRacksConfigChangedEx, racks, 0, 0);
}

void ReportMirror(RackHost& host, const std::string& value)
{
    const auto blank = value.find(' ');
    const auto state = kMirrorStates.find(value.substr(blank == value.npos ? value.size() : blank + 1));
    if (blank == value.npos || state == kMirrorStates.end())
        throw std::invalid_argument("not a peer and active, ended or broken: " + value);
    host.Send(Notifier::NotifyMirrorStatus, value.substr(0, blank), state->second);
}

/// A cue's name, and what the stand-in does on it with the rest of the cue.
struct Act {
    std::string_view name;
    std::string (*play)(RackHost& host, const std::string& value);
};

// Each is a cue of usage.md, in its order. ANSWER gives the cue's answer, CUE none.
#define ANSWER(name, ...)                                                                                    \
    Act                                                                                                      \
    {                                                                                                        \
        name,                                                                                                \
            []([[maybe_unused]] RackHost& host, [[maybe_unused]] const std::string& value) -> std::string {  \
                return __VA_ARGS__;                                                                          \
            }                                                                                                \
    }
#define CUE(name, ...) ANSWER(name, (__VA_ARGS__, std::string()))

constexpr Act kActs[] = {
    CUE("started", ReportStart(host)),
    CUE("failed", FailToStart(host)),
    CUE("greet", Greet(host)),
    CUE("attention", AskForAttention()),
    CUE("crash", End(EXIT_FAILURE)),
    CUE("exit", End(EXIT_SUCCESS)),
    CUE("vanish", host.Vanish()),
    CUE("return", host.ComeBack()),
    CUE("goodbye", host.SayGoodbye()),
    ANSWER("find", Find(host, value)),
    ANSWER("command-line", GetCommandLineA()),
    ANSWER("folder", std::filesystem::current_path().string()),
    ANSWER("process-id", std::to_string(GetCurrentProcessId())),
    ANSWER("calls", Calls(host)),

    CUE("status", ReportStatus(host, OnOrOff(value))),
    CUE("audio", host.Send(Notifier::NotifyAudioStatus, OnOrOff(value))),
    CUE("io-box", host.Send(Notifier::NotifyIOBoxStatus, OnOrOff(value))),
    CUE("fgs", host.Send(Notifier::NotifyFGSStatus, OnOrOff(value))),
    CUE("daw", host.Send(Notifier::NotifyDAWStatus, OnOrOff(value))),
    CUE("sync", host.Send(Notifier::NotifySyncStatus, Number(value))),
    CUE("progress", host.Send(Notifier::NotifyProgress, Number(value))),
    CUE("dirty", host.Send(Notifier::NotifySessionOrSnapshotDirty, OnOrOff(value), OnOrOff(value))),
    CUE("session-loaded", Operate(host, kSessionLoaded, kLoadSession)),
    CUE("session-new", Operate(host, kSessionLoaded, kNewSession)),
    CUE("import-started", Operate(host, kImportSession, kImportStarted)),
    CUE("import-completed", Operate(host, kImportSession, kImportCompleted)),
    CUE("close-console", Operate(host, kCloseConsole)),
    CUE("needs-attention", Operate(host, kNeedsAttention)),
    CUE("tempo", Operate(host, kTempo)),
    CUE("racks", SendRacks(host)),
    CUE("mirror", ReportMirror(host, value)),
    CUE("require-sync", host.Send(Notifier::NotifySessionRequireSync, value, true)),
    CUE("owner", host.Send(Notifier::NotifyPressAndSpinControlOwnership, Number(value))),
};

#undef CUE
#undef ANSWER

static_assert(std::ranges::equal(kActs, kCueNames, {}, &Act::name),
              "the stand-in plays other cues than usage.md lists, or in another order");

} // namespace

std::string Perform(RackHost& host, const std::string& cue)
{
    const auto blank = cue.find(' ');
    const std::string name = cue.substr(0, blank);
    const auto act = std::ranges::find(kActs, name, &Act::name);
    if (act == std::end(kActs))
        throw std::invalid_argument("no such cue: " + cue);
    return act->play(host, blank == cue.npos ? "" : cue.substr(blank + 1));
}

std::string Unheard(const RackHost& host, const rpc::Error& error)
{
    if (!host.ConsolePort())
        return "no console has greeted the stand-in yet";
    const std::string console = "the console at port " + std::to_string(host.ConsolePort());
    switch (error.id()) {
    case rpc::ErrorId::connect_failed:
    case rpc::ErrorId::connect_timeout: return console + " cannot be reached";
    case rpc::ErrorId::reply_timeout: return console + " has not answered in time";
    case rpc::ErrorId::servant_exception:
    case rpc::ErrorId::servant_failure: return console + " has refused the call";
    case rpc::ErrorId::cancelled: return "another console has greeted the stand-in meanwhile";
    default: return console + " has broken off the call";
    }
}

void PublishPort(int port)
{
    const DWORD value = port;
    if (RegSetKeyValueA(HKEY_CURRENT_USER, "Software\\Kalvo\\Kalvo Praxitone", "Praxitone Listening Port",
                        REG_DWORD, &value, sizeof value) != ERROR_SUCCESS)
        throw std::runtime_error("the port could not be written to the registry");
}

} // namespace simulator
