#include "platform/child_process.h"

#include "platform/windows/handle.h"

namespace platform {
namespace {

// An anonymous pipe can only be polled, so its size limits what a child can print between two looks.
constexpr DWORD kPipeSize = 64 * 1024;

} // namespace

struct ChildProcess::State {
    bool Check(bool succeeded)
    {
        if (!succeeded)
            failure = GetLastError();
        return succeeded;
    }

    Handle readEnd;
    Handle writeEnd;
    Handle process;
    Error failure = kSuccess;
};

ChildProcess::ChildProcess() : m_state(std::make_unique<State>()) {}

ChildProcess::~ChildProcess() = default;

bool ChildProcess::CaptureOutput()
{
    SECURITY_ATTRIBUTES inherited{.nLength = sizeof inherited, .bInheritHandle = TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!m_state->Check(CreatePipe(&readEnd, &writeEnd, &inherited, kPipeSize)))
        return false;
    m_state->readEnd = Handle(readEnd);
    m_state->writeEnd = Handle(writeEnd);
    return m_state->Check(SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0));
}

bool ChildProcess::Start(std::string commandLine, bool show)
{
    STARTUPINFOA startup{.cb = sizeof startup,
                         .dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW,
                         .wShowWindow = static_cast<WORD>(show ? SW_SHOW : SW_HIDE),
                         .hStdInput = GetStdHandle(STD_INPUT_HANDLE),
                         .hStdOutput = m_state->writeEnd.Get(),
                         .hStdError = m_state->writeEnd.Get()};
    PROCESS_INFORMATION started{};
    if (!m_state->Check(CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE,
                                       show ? 0 : CREATE_NO_WINDOW, nullptr, nullptr, &startup, &started)))
        return false;
    CloseHandle(started.hThread);
    m_state->process = Handle(started.hProcess);
    return true;
}

Error ChildProcess::Failure() const
{
    return m_state->failure;
}

ChildProcess::Status ChildProcess::WaitFor(std::chrono::milliseconds limit)
{
    switch (WaitForSingleObject(m_state->process.Get(), static_cast<DWORD>(limit.count()))) {
    case WAIT_OBJECT_0: return Status::Ended;
    case WAIT_TIMEOUT: return Status::Running;
    default: return Status::Unknown;
    }
}

std::optional<std::uint32_t> ChildProcess::ExitCode() const
{
    return ExitCodeOf(m_state->process);
}

std::uint32_t ChildProcess::PendingOutput() const
{
    DWORD pending = 0;
    return PeekNamedPipe(m_state->readEnd.Get(), nullptr, 0, nullptr, &pending, nullptr) ? pending : 0;
}

std::uint32_t ChildProcess::ReadOutput(std::span<char> buffer)
{
    DWORD read = 0;
    return ReadFile(m_state->readEnd.Get(), buffer.data(), buffer.size(), &read, nullptr) ? read : 0;
}

} // namespace platform
