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

struct WaitCancel::State {
    bool set = false;
};

WaitCancel::WaitCancel() : m_state(std::make_unique<State>()) {}

WaitCancel::~WaitCancel() = default;

WaitCancel::operator bool() const
{
    return true;
}

void WaitCancel::Set()
{
    const std::scoped_lock lock(mutex);
    m_state->set = true;
    changed.notify_all();
}

void WaitCancel::Reset()
{
    const std::scoped_lock lock(mutex);
    m_state->set = false;
}

struct WatchedProcess::State {
    std::uint32_t id;
    const std::optional<std::uint32_t>& exitCode;
};

std::unique_ptr<WatchedProcess> WatchedProcess::Launch(std::string commandLine, const std::string& folder,
                                                       Error& failure)
{
    const std::uint32_t id = doubles::BeginProcess();
    failure = doubles::program(commandLine, folder, id);
    if (failure != kSuccess)
        return nullptr;
    const std::scoped_lock lock(mutex);
    return std::unique_ptr<WatchedProcess>(new WatchedProcess(std::make_unique<State>(id, exitCodes.at(id))));
}

std::unique_ptr<WatchedProcess> WatchedProcess::Open(std::uint32_t processId)
{
    const std::scoped_lock lock(mutex);
    const auto found = exitCodes.find(processId);
    if (found == exitCodes.end() || found->second)
        return nullptr;
    return std::unique_ptr<WatchedProcess>(
        new WatchedProcess(std::make_unique<State>(processId, found->second)));
}

WatchedProcess::WatchedProcess(std::unique_ptr<State> state) : m_state(std::move(state)) {}

WatchedProcess::~WatchedProcess() = default;

std::uint32_t WatchedProcess::Id() const
{
    return m_state->id;
}

Error WatchedProcess::Wait(const WaitCancel& cancel)
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return m_state->exitCode || cancel.m_state->set; });
    return kSuccess;
}

bool WatchedProcess::WaitFor(std::chrono::milliseconds limit)
{
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, limit, [&] { return m_state->exitCode.has_value(); });
}

std::optional<std::uint32_t> WatchedProcess::ExitCode() const
{
    const std::scoped_lock lock(mutex);
    return m_state->exitCode;
}

} // namespace platform
