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

Error LaunchProcess(std::string commandLine, const std::string& folder)
{
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                        &startup, &started))
        return LastError();
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return kSuccess;
}

struct WatchedProcess::State {
    Handle process;
    Handle cancelled;
};

std::unique_ptr<WatchedProcess> WatchedProcess::Open(std::uint32_t processId)
{
    auto state = std::make_unique<State>(
        Handle(OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, processId)),
        Handle(CreateEventA(nullptr, TRUE, FALSE, nullptr)));
    if (!state->process || !state->cancelled)
        return nullptr;
    return std::unique_ptr<WatchedProcess>(new WatchedProcess(std::move(state)));
}

WatchedProcess::WatchedProcess(std::unique_ptr<State> state) : m_state(std::move(state)) {}

WatchedProcess::~WatchedProcess() = default;

Error WatchedProcess::Wait()
{
    const HANDLE either[] = {m_state->process.Get(), m_state->cancelled.Get()};
    return Outcome(WaitForMultipleObjects(std::size(either), either, FALSE, INFINITE) != WAIT_FAILED);
}

void WatchedProcess::CancelWait()
{
    SetEvent(m_state->cancelled.Get());
}

void WatchedProcess::WaitFor(std::chrono::milliseconds limit)
{
    WaitForSingleObject(m_state->process.Get(), static_cast<DWORD>(limit.count()));
}

std::optional<std::uint32_t> WatchedProcess::ExitCode() const
{
    return ExitCodeOf(m_state->process);
}

} // namespace platform
