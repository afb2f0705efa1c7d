// The stand-in rack host in this process, playing one of its own through the doubles.
#include "tests/support/launch/installation.h"

#include "platform/message_window.h"
#include "platform/registry.h"
#include "simulator/rack_host.h"
#include "tests/doubles/module.h"
#include "tests/doubles/process.h"
#include "tests/support/override.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <atomic>
#include <list>

namespace support {
namespace {

using simulator::Call;

struct Process {
    Process(std::string commandLine, std::string folder, const std::string& opening, std::uint32_t id)
        : commandLine(std::move(commandLine)), folder(std::move(folder)), id(id)
    {
        host.OnFirstGreeting([=, this] { Perform(opening); });
        host.Intercept(I_KCRPCHandler::ShutdownPraxitone, [this](const Call& call) {
            host.Later([=, this] { host.Answer(call); });
            host.Later([this] { End(EXIT_SUCCESS); });
        });
        if (platform::UserKey key; opening != "mute" && key.Open("Software\\Kalvo\\Kalvo Praxitone"))
            key.WriteNumber("Praxitone Listening Port", host.Port());
    }

    std::string Perform(const std::string& cue)
    {
        if (cue == "started")
            host.Send(I_KCRPCNotifier::NotifyPraxitoneStarted, id, 0);
        if (cue == "failed") {
            host.Send(I_KCRPCNotifier::NotifyPraxitoneStarted, 0, -2);
            End(EXIT_FAILURE);
        }
        if (cue == "attention")
            platform::BroadcastMessage({platform::RegisterMessage("KCPX_PRAXITONE_NEEDS_ATTENTION"), 1});
        if (cue == "crash" || cue == "exit")
            End(cue == "crash" ? EXIT_FAILURE : EXIT_SUCCESS);
        if (cue == "goodbye")
            host.SayGoodbye();
        if (cue == "vanish")
            host.Vanish();
        if (cue == "folder")
            return folder;
        return cue == "command-line" ? commandLine : "";
    }

    void End(int exitCode)
    {
        running = false;
        host.Vanish();
        doubles::EndProcess(id, exitCode);
    }

    const std::string commandLine;
    const std::string folder;
    const std::uint32_t id;
    std::atomic<bool> running = true;
    simulator::RackHost host;
};

} // namespace

struct Installation::State {
    Process& Last()
    {
        const std::scoped_lock lock(mutex);
        return processes.back();
    }

    platform::Error Launch(const std::string& commandLine, const std::string& folder, std::uint32_t id)
    {
        const std::scoped_lock lock(mutex);
        launchTimes.push_back(std::chrono::steady_clock::now());
        Process& process = processes.emplace_back(commandLine, folder, refused ? "mute" : opening, id);
        if (refused)
            process.End(EXIT_FAILURE);
        return platform::kSuccess;
    }

    std::mutex mutex;
    std::string opening = "started";
    bool refused = false;
    std::list<Process> processes;
    std::vector<std::chrono::steady_clock::time_point> launchTimes;
    Override<std::string> console{doubles::hostExecutable, "C:\\Front of house\\Console.exe"};
    Override<decltype(doubles::program)> program{doubles::program, std::bind_front(&State::Launch, this)};
};

Installation::Installation() : m_state(std::make_unique<State>()) {}

Installation::~Installation() = default;

void Installation::EndAll()
{
    for (Process& process : m_state->processes)
        process.End(EXIT_SUCCESS);
}

std::string Installation::ConsoleExecutable() const
{
    return doubles::hostExecutable;
}

// Windows resolves the "\.." itself.
std::string Installation::ConsoleFolder() const
{
    return doubles::hostExecutable + "\\..\\";
}

void Installation::RemoveRackHost()
{
    doubles::program = nullptr;
}

void Installation::SpoilRackHost()
{
    constexpr platform::Error notAProgram = 193;
    doubles::program = [](const std::string&, const std::string&, std::uint32_t) { return notAProgram; };
}

void Installation::SetOpening(const std::string& cue)
{
    const std::scoped_lock lock(m_state->mutex);
    m_state->opening = cue;
}

void Installation::LetNoneStart()
{
    const std::scoped_lock lock(m_state->mutex);
    m_state->refused = true;
}

int Installation::Launches() const
{
    const std::scoped_lock lock(m_state->mutex);
    return m_state->processes.size();
}

std::vector<std::chrono::steady_clock::time_point> Installation::LaunchTimes() const
{
    const std::scoped_lock lock(m_state->mutex);
    return m_state->launchTimes;
}

bool Installation::IsRunning() const
{
    return m_state->Last().running;
}

std::uint32_t Installation::ProcessId() const
{
    return m_state->Last().id;
}

void Installation::Kill(std::uint32_t exitCode)
{
    m_state->Last().End(exitCode);
}

std::string Installation::Cue(const std::string& cue)
{
    Process& process = m_state->Last();
    if (cue == "started" || cue == "failed")
        EXPECT_TRUE(Eventually([&] { return process.host.ConsolePort() != 0; })) << cue;
    return process.Perform(cue);
}

} // namespace support
