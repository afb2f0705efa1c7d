// The rack host's side of Windows. It shares no code with the library's, so that each checks the other.
#include "simulator/program/player.h"

#include "simulator/finder.h"
#include "simulator/program/usage.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <windows.h>
#include <ws2tcpip.h>

namespace simulator {
namespace {

using Notifier = I_KCRPCNotifier;

constexpr int kStartFailed = -2;
// Find blocks for up to this long, and names the figure in its error.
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

// Takes the two words exactly as written, so "On" or an empty value throws.
bool OnOrOff(const std::string& value)
{
    if (value != "on" && value != "off")
        throw std::invalid_argument("not on or off: " + value);
    return value == "on";
}

// Reads a whole decimal int, with a minus sign if need be. Comparing the end pointer refuses
// "12x", of which from_chars would read just 12; the error code covers empty text and values
// beyond int, such as 2147483648.
int Number(const std::string& value)
{
    int number = 0;
    const char* const end = value.data() + value.size();
    if (const auto read = std::from_chars(value.data(), end, number);
        read.ec != std::errc() || read.ptr != end)
        throw std::invalid_argument("not a number: " + value);
    return number;
}

bool IsAddress(int family, const std::string& text)
{
    // The larger IPv6 structure has room for the result of either family. The parsed address is
    // dropped, as only the verdict counts: inet_pton returns 1 for a valid text, and 0 or -1
    // otherwise.
    in6_addr address;
    return inet_pton(family, text.c_str(), &address) == 1;
}

/// A peer of the console's, as the library names it: by its IPv4 or IPv6 address.
const std::string& Peer(const std::string& value)
{
    // The reference handed back is the caller's own string, so it lasts no longer than that
    // string.
    if (!IsAddress(AF_INET, value) && !IsAddress(AF_INET6, value))
        throw std::invalid_argument("not a peer's IPv4 or IPv6 address: \"" + value + "\"");
    return value;
}

/// The peer, and the rack host's word for the state of its mirror.
std::pair<std::string, int> Mirror(const std::string& value)
{
    // Splits at the first blank: a peer followed by "broken" gives that peer and 5, while a second
    // blank before the word makes the state unknown. With no blank, the state looked up is the
    // empty end of the text, since npos + 1 would wrap to 0 and look up the whole of it.
    const auto blank = value.find(' ');
    const auto state = kMirrorStates.find(value.substr(blank == value.npos ? value.size() : blank + 1));
    if (blank == value.npos || state == kMirrorStates.end())
        throw std::invalid_argument("not a peer and active, ended or broken: " + value);
    return {Peer(value.substr(0, blank)), state->second};
}

// Shared by Adapter, which refuses a malformed address, and Find, which learns that a well-formed
// one cannot be used, so both say the same.
std::string AdapterNotFound(const std::string& adapter)
{
    return "not the IPv4 address of an adapter of this computer: " + adapter;
}

// Checks the form alone; whether the address belongs to an adapter comes out in Find.
const std::string& Adapter(const std::string& value)
{
    if (!IsAddress(AF_INET, value))
        throw std::invalid_argument(AdapterNotFound(value));
    return value;
}

/// What a cue takes after its name and a blank, each read by the function of its name.
enum class Takes { kNothing, kOnOrOff, kNumber, kAdapter, kPeer, kMirror };

// Reads the value only to see whether it throws; the act parses it again when played. An absent
// value differs from an empty one: "calls" passes, but "calls" with a trailing blank has an empty
// value and is refused.
void Check(std::string_view cue, Takes takes, const std::optional<std::string>& value)
{
    if (takes == Takes::kNothing) {
        if (value)
            throw std::invalid_argument(std::string(cue) + " takes nothing after it: " + std::string(cue) +
                                        " " + *value);
        return;
    }
    static const std::map<Takes, std::string> kWhat{
        {Takes::kOnOrOff, "on or off"},
        {Takes::kNumber, "a number"},
        {Takes::kAdapter, "the IPv4 address of an adapter of this computer"},
        {Takes::kPeer, "a peer's IPv4 or IPv6 address"},
        {Takes::kMirror, "a peer's IPv4 or IPv6 address and active, ended or broken"},
    };
    // kNothing has returned by now, so the lookup finds an entry for each kind that gets here.
    if (!value)
        throw std::invalid_argument(std::string(cue) + " needs " + kWhat.at(takes));
    switch (takes) {
    case Takes::kOnOrOff: OnOrOff(*value); break;
    case Takes::kNumber: Number(*value); break;
    case Takes::kAdapter: Adapter(*value); break;
    case Takes::kPeer: Peer(*value); break;
    case Takes::kMirror: Mirror(*value); break;
    case Takes::kNothing: break;
    }
}

void ReportStart(RackHost& host)
{
    host.Send(Notifier::NotifyPraxitoneStarted, GetCurrentProcessId(), 0);
}

// A rack host that cannot start says so and ends: the console has stopped listening to it.
void FailToStart(RackHost& host)
{
    // The report has to go out first, as nothing runs after the process is terminated. If Send
    // throws, the process lives on and the cue fails instead.
    host.Send(Notifier::NotifyPraxitoneStarted, 0, kStartFailed);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
}

void ReportStatus(RackHost& host, bool connected)
{
    host.Send(Notifier::GivePraxitoneMachineStatus, {host.Port(), connected, "Stand-in", "127.0.0.1"});
}

// Three calls in a fixed order. The first that the console does not take throws, and those after
// it are not sent.
void Greet(RackHost& host)
{
    ReportStart(host);
    ReportStatus(host, true);
    host.Send(Notifier::NotifyAudioStatus, true);
}

void AskForAttention()
{
    // Windows gives the same message number to every program that registers this text, which is
    // how a receiver recognises it. Posting does not wait for the windows to handle it.
    PostMessageA(HWND_BROADCAST, RegisterWindowMessageA("KCPX_PRAXITONE_NEEDS_ATTENTION"), TRUE, 0);
}

// Ends the process on the spot, without destructors or a goodbye to the console, and the cue
// itself gets no reply. "crash" and "exit" differ only in the exit code.
void End(int exitCode)
{
    TerminateProcess(GetCurrentProcess(), exitCode);
}

std::string Find(RackHost& host, const std::string& adapter)
{
    std::optional<Announcement> console;
    try {
        console = FindConsole(adapter, kSearchTime);
    } catch (const rpc::Error&) {
        // Turned into another type because callers take an rpc::Error to mean that the console did
        // not take a call: it would end the opening and be worded by Unheard.
        throw std::invalid_argument(AdapterNotFound(adapter));
    }
    if (!console) {
        throw std::runtime_error("no console has answered through " + adapter + " within " +
                                 std::to_string(kSearchTime.count()) + " s");
    }
    // Adopt must come first, for the two calls after it go to the console it sets. While a
    // first-greeting job is set, it also enters the console as known, so a later InitNotifier from
    // the same address and port does not play the opening again.
    host.Adopt(console->address, console->port);
    ReportStart(host);
    host.Reconnect();
    return "found \"" + console->consoleName + "\" at " + console->address;
}

// Empties the record as it reads it, so a second "calls" gives only what has come since. Lines are
// parted by a line break, with none at the end.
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
    // Copies the racks under the host's lock and sends them after it is released, since Send takes
    // the same lock.
    host.Edit([&](const Show& show) { racks.racks = show.racks; });
    host.Send(Notifier::NotifyRacksConfigChanged, racks);
    host.Send(Notifier::NotifyRacksConfigChangedEx, racks, 0, 0);
}

void ReportMirror(RackHost& host, const std::string& value)
{
    const auto [peer, state] = Mirror(value);
    host.Send(Notifier::NotifyMirrorStatus, peer, state);
}

/// A cue's name, what it takes, and what the stand-in does on it with the rest of the cue, which it
/// plays only once that reads as the cue takes it.
struct Act {
    std::string_view name;
    Takes takes;
    // A plain function pointer, so an act's lambda can capture nothing and has only the host and
    // the value to work with. This also lets the table be a constant.
    std::string (*play)(RackHost& host, const std::string& value);
};

// Each is a cue of usage.md, in its order. ANSWER gives the cue's answer, CUE none.
#define ANSWER(name, takes, ...)                                                                             \
    Act                                                                                                      \
    {                                                                                                        \
        name, Takes::takes,                                                                                  \
            []([[maybe_unused]] RackHost& host, [[maybe_unused]] const std::string& value) -> std::string {  \
                return __VA_ARGS__;                                                                          \
            }                                                                                                \
    }
// The comma runs the action, which may return void, and then yields the empty answer.
#define CUE(name, takes, ...) ANSWER(name, takes, (__VA_ARGS__, std::string()))

// An act's value arrives as text, so its expression must parse it with the function that its Takes
// stands for. A kNumber act calling OnOrOff would let "5" through Check and then throw while being
// played.
constexpr Act kActs[] = {
    CUE("started", kNothing, ReportStart(host)),
    CUE("failed", kNothing, FailToStart(host)),
    CUE("greet", kNothing, Greet(host)),
    CUE("attention", kNothing, AskForAttention()),
    CUE("crash", kNothing, End(EXIT_FAILURE)),
    CUE("exit", kNothing, End(EXIT_SUCCESS)),
    CUE("vanish", kNothing, host.Vanish()),
    CUE("return", kNothing, host.ComeBack()),
    CUE("goodbye", kNothing, host.SayGoodbye()),
    ANSWER("find", kAdapter, Find(host, value)),
    ANSWER("command-line", kNothing, GetCommandLineA()),
    ANSWER("folder", kNothing, std::filesystem::current_path().string()),
    ANSWER("process-id", kNothing, std::to_string(GetCurrentProcessId())),
    ANSWER("calls", kNothing, Calls(host)),

    CUE("status", kOnOrOff, ReportStatus(host, OnOrOff(value))),
    CUE("audio", kOnOrOff, host.Send(Notifier::NotifyAudioStatus, OnOrOff(value))),
    CUE("io-box", kOnOrOff, host.Send(Notifier::NotifyIOBoxStatus, OnOrOff(value))),
    CUE("fgs", kOnOrOff, host.Send(Notifier::NotifyFGSStatus, OnOrOff(value))),
    CUE("daw", kOnOrOff, host.Send(Notifier::NotifyDAWStatus, OnOrOff(value))),
    CUE("sync", kNumber, host.Send(Notifier::NotifySyncStatus, Number(value))),
    CUE("progress", kNumber, host.Send(Notifier::NotifyProgress, Number(value))),
    CUE("dirty", kOnOrOff, host.Send(Notifier::NotifySessionOrSnapshotDirty, OnOrOff(value), OnOrOff(value))),
    CUE("session-loaded", kNothing, Operate(host, kSessionLoaded, kLoadSession)),
    CUE("session-new", kNothing, Operate(host, kSessionLoaded, kNewSession)),
    CUE("import-started", kNothing, Operate(host, kImportSession, kImportStarted)),
    CUE("import-completed", kNothing, Operate(host, kImportSession, kImportCompleted)),
    CUE("close-console", kNothing, Operate(host, kCloseConsole)),
    CUE("needs-attention", kNothing, Operate(host, kNeedsAttention)),
    CUE("tempo", kNothing, Operate(host, kTempo)),
    CUE("racks", kNothing, SendRacks(host)),
    CUE("mirror", kMirror, ReportMirror(host, value)),
    CUE("require-sync", kPeer, host.Send(Notifier::NotifySessionRequireSync, Peer(value), true)),
    CUE("owner", kNumber, host.Send(Notifier::NotifyPressAndSpinControlOwnership, Number(value))),
};

#undef CUE
#undef ANSWER

// Compares the names pair by pair, and the lengths, at compile time; a new cue therefore needs its
// act here and its name at the same place in kCueNames.
static_assert(std::ranges::equal(kActs, kCueNames, {}, &Act::name),
              "the stand-in plays other cues than usage.md lists, or in another order");

/// The cue's act, once the rest of the cue reads as the act takes it. Throws std::invalid_argument.
const Act& Checked(const std::string& cue, std::string& value)
{
    // Only the first blank divides name from value, so "mirror" keeps both its peer and its state
    // in the value. Without a blank, substr takes the whole cue as the name.
    const auto blank = cue.find(' ');
    const auto act = std::ranges::find(kActs, cue.substr(0, blank), &Act::name);
    if (act == std::end(kActs))
        throw std::invalid_argument("no such cue: " + cue);
    const auto rest = blank == cue.npos ? std::nullopt : std::optional(cue.substr(blank + 1));
    Check(act->name, act->takes, rest);
    // Set only once the check has passed; a cue that is refused leaves the caller's string as it
    // was.
    value = rest.value_or("");
    return *act;
}

} // namespace

// Needs no host, so the opening can be checked before a port is opened.
void Check(const std::string& cue)
{
    std::string value;
    Checked(cue, value);
}

std::string Perform(RackHost& host, const std::string& cue)
{
    std::string value;
    // Checked fills the value before play is called, and throws before anything is done if the cue
    // does not read.
    return Checked(cue, value).play(host, value);
}

std::string Unheard(const RackHost& host, const rpc::Error& error)
{
    // Port 0 stands for no console known, which Send also reports as connect_failed; asking first
    // keeps that from reading as an unreachable console.
    if (!host.ConsolePort())
        return "no console has greeted the stand-in yet";
    const std::string console = "the console at port " + std::to_string(host.ConsolePort());
    switch (error.id()) {
    case rpc::ErrorId::connect_failed:
    case rpc::ErrorId::connect_timeout: return console + " cannot be reached";
    case rpc::ErrorId::reply_timeout: return console + " has not answered in time";
    case rpc::ErrorId::servant_exception:
    case rpc::ErrorId::servant_failure: return console + " has refused the call";
    // Adopt cancels the old connection when a console with another address or port greets. The
    // port is left out here, as ConsolePort may already give the new one's.
    case rpc::ErrorId::cancelled: return "another console has greeted the stand-in meanwhile";
    default: return console + " has broken off the call";
    }
}

void PublishPort(int port)
{
    // The registry call copies raw bytes, so the port goes into a variable of exactly the size
    // that REG_DWORD requires.
    const DWORD value = port;
    if (RegSetKeyValueA(HKEY_CURRENT_USER, "Software\\Kalvo\\Kalvo Praxitone", "Praxitone Listening Port",
                        REG_DWORD, &value, sizeof value) != ERROR_SUCCESS)
        throw std::runtime_error("the port could not be written to the registry");
}

} // namespace simulator
