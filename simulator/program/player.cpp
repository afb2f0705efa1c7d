// The rack host's side of Windows. It shares no code with the library's, so that each checks the other.
#include "simulator/program/player.h"

#include "simulator/finder.h"

#include <filesystem>
#include <windows.h>

namespace simulator {
namespace {

using Notifier = I_KCRPCNotifier;

constexpr int kStartFailed = -2;
constexpr std::chrono::seconds kSearchTime{30};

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

void Greet(RackHost& host)
{
    ReportStart(host);
    host.Send(Notifier::GivePraxitoneMachineStatus, {host.Port(), true, "Stand-in", "127.0.0.1"});
    host.Send(Notifier::NotifyAudioStatus, true);
}

void AskForAttention()
{
    PostMessageA(HWND_BROADCAST, RegisterWindowMessageA("KCPX_PRAXITONE_NEEDS_ATTENTION"), TRUE, 0);
}

std::string Find(RackHost& host, const std::string& adapter)
{
    const auto console = FindConsole(adapter, kSearchTime);
    if (!console)
        throw std::runtime_error("no console answers");
    host.Adopt(console->address, console->port);
    ReportStart(host);
    host.Reconnect();
    return "found \"" + console->consoleName + "\" at " + console->address;
}

} // namespace

std::string Perform(RackHost& host, const std::string& cue)
{
    if (constexpr std::string_view find = "find "; cue.starts_with(find))
        return Find(host, cue.substr(find.size()));
    if (cue == "command-line")
        return GetCommandLineA();
    if (cue == "folder")
        return std::filesystem::current_path().string();
    if (cue == "process-id")
        return std::to_string(GetCurrentProcessId());

    const std::map<std::string, std::function<void()>> actions{
        {"started", [&] { ReportStart(host); }},
        {"failed", [&] { FailToStart(host); }},
        {"greet", [&] { Greet(host); }},
        {"attention", AskForAttention},
        {"crash", [] { TerminateProcess(GetCurrentProcess(), EXIT_FAILURE); }},
        {"exit", [] { TerminateProcess(GetCurrentProcess(), EXIT_SUCCESS); }},
        {"vanish", [&] { host.Vanish(); }},
        {"return", [&] { host.ComeBack(); }},
        {"goodbye", [&] { host.SayGoodbye(); }},
    };
    if (!actions.contains(cue))
        throw std::invalid_argument("no such cue: " + cue);
    actions.at(cue)();
    return {};
}

void PublishPort(int port)
{
    const DWORD value = port;
    if (RegSetKeyValueA(HKEY_CURRENT_USER, "Software\\Kalvo\\Kalvo Praxitone", "Praxitone Listening Port",
                        REG_DWORD, &value, sizeof value) != ERROR_SUCCESS)
        throw std::runtime_error("the port could not be written to the registry");
}

} // namespace simulator
