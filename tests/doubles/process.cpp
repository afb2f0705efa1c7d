#include "tests/doubles/process.h"
#include "platform/process.h"

#include <condition_variable>
#include <map>
#include <mutex>

namespace {

std::mutex mutex;
std::condition_variable changed;
std::map<std::uint32_t, std::optional<std::uint32_t>> exitCodes;

} // namespace

std::uint32_t doubles::BeginProcess()
{
    const std::scoped_lock lock(mutex);
    return exitCodes.try_emplace(1000 + exitCodes.size()).first->first;
}

void doubles::EndProcess(std::uint32_t processId, std::uint32_t exitCode)
{
    const std::scoped_lock lock(mutex);
    exitCodes.at(processId) = exitCode;
    changed.notify_all();
}

namespace platform {

Error CheckProgramExists(const std::string&)
{
    constexpr Error fileNotFound = 2;
    return doubles::program ? kSuccess : fileNotFound;
}

Error LaunchProcess(std::string commandLine, const std::string& folder)
{
    return doubles::program(commandLine, folder);
}

struct WatchedProcess::State {
    const std::optional<std::uint32_t>& exitCode;
    bool cancelled = false;
};

std::unique_ptr<WatchedProcess> WatchedProcess::Open(std::uint32_t processId)
{
    const std::scoped_lock lock(mutex);
    const auto found = exitCodes.find(processId);
    if (found == exitCodes.end() || found->second)
        return nullptr;
    return std::unique_ptr<WatchedProcess>(new WatchedProcess(std::make_unique<State>(found->second)));
}

WatchedProcess::WatchedProcess(std::unique_ptr<State> state) : m_state(std::move(state)) {}

WatchedProcess::~WatchedProcess() = default;

Error WatchedProcess::Wait()
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return m_state->exitCode || m_state->cancelled; });
    return kSuccess;
}

void WatchedProcess::CancelWait()
{
    const std::scoped_lock lock(mutex);
    m_state->cancelled = true;
    changed.notify_all();
}

void WatchedProcess::WaitFor(std::chrono::milliseconds limit)
{
    std::unique_lock lock(mutex);
    changed.wait_for(lock, limit, [&] { return m_state->exitCode.has_value(); });
}

std::optional<std::uint32_t> WatchedProcess::ExitCode() const
{
    const std::scoped_lock lock(mutex);
    return m_state->exitCode;
}

} // namespace platform
