#include "platform/process.h"

#include "platform/windows/handle.h"
#include "platform/windows/last_error.h"

#include <io.h>

namespace platform {

Error CheckProgramExists(const std::string& path)
{
    if (_access(path.c_str(), 0) == 0)
        return kSuccess;
    // The C library need not leave a Windows error behind.
    const Error error = GetLastError();
    return error != kSuccess ? error : ERROR_FILE_NOT_FOUND;
}

struct WaitCancel::State {
    Handle event;
};

WaitCancel::WaitCancel()
    : m_state(std::make_unique<State>(Handle(CreateEventA(nullptr, TRUE, FALSE, nullptr))))
{
}

WaitCancel::~WaitCancel() = default;

WaitCancel::operator bool() const
{
    return static_cast<bool>(m_state->event);
}

void WaitCancel::Set()
{
    SetEvent(m_state->event.Get());
}

void WaitCancel::Reset()
{
    ResetEvent(m_state->event.Get());
}

struct WatchedProcess::State {
    Handle process;
    std::uint32_t id;
};

std::unique_ptr<WatchedProcess> WatchedProcess::Launch(std::string commandLine, const std::string& folder,
                                                       Error& failure)
{
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                        &startup, &started)) {
        failure = LastError();
        return nullptr;
    }
    CloseHandle(started.hThread);
    Handle process(started.hProcess);
    return std::unique_ptr<WatchedProcess>(
        new WatchedProcess(std::make_unique<State>(std::move(process), started.dwProcessId)));
}

std::unique_ptr<WatchedProcess> WatchedProcess::Open(std::uint32_t processId)
{
    Handle process(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, processId));
    if (!process)
        return nullptr;
    return std::unique_ptr<WatchedProcess>(
        new WatchedProcess(std::make_unique<State>(std::move(process), processId)));
}

WatchedProcess::WatchedProcess(std::unique_ptr<State> state) : m_state(std::move(state)) {}

WatchedProcess::~WatchedProcess() = default;

std::uint32_t WatchedProcess::Id() const
{
    return m_state->id;
}

Error WatchedProcess::Wait(const WaitCancel& cancel)
{
    const HANDLE either[] = {m_state->process.Get(), cancel.m_state->event.Get()};
    return Outcome(WaitForMultipleObjects(std::size(either), either, FALSE, INFINITE) != WAIT_FAILED);
}

bool WatchedProcess::WaitFor(std::chrono::milliseconds limit)
{
    return WaitForSingleObject(m_state->process.Get(), static_cast<DWORD>(limit.count())) == WAIT_OBJECT_0;
}

std::optional<std::uint32_t> WatchedProcess::ExitCode() const
{
    return ExitCodeOf(m_state->process);
}

} // namespace platform
