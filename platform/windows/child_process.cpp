#include "platform/child_process.h"

#include "platform/windows/handle.h"

#include <mutex>
#include <vector>

namespace platform {
namespace {

// An anonymous pipe can only be polled, so its size limits what a child can print between two looks.
constexpr DWORD kPipeSize = 64 * 1024;

// A start that inherits without a list hands on every handle that is inheritable at that moment, and
// not only to children of ours. So the pipe is inheritable only during its own start and closed after
// it, and no other start of this library runs meanwhile.
std::mutex starting;

/// On Windows 7 a console handle is no kernel handle, and a list that holds one fails the start.
bool MayBeListed(HANDLE handle)
{
    DWORD flags = 0;
    const bool console = (reinterpret_cast<ULONG_PTR>(handle) & 3) == 3;
    return handle && handle != INVALID_HANDLE_VALUE && !console && GetHandleInformation(handle, &flags) &&
           (flags & HANDLE_FLAG_INHERIT);
}

/// The only handles a child inherits.
class HandleList {
public:
    explicit HandleList(std::vector<HANDLE> handles) : m_handles(std::move(handles))
    {
        SIZE_T size = 0;
        InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
        m_memory.resize(size);
        auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(m_memory.data());
        if (!InitializeProcThreadAttributeList(list, 1, 0, &size))
            return;
        m_list = list;
        m_ready = UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, m_handles.data(),
                                            m_handles.size() * sizeof(HANDLE), nullptr, nullptr);
    }
    HandleList(const HandleList&) = delete;
    HandleList& operator=(const HandleList&) = delete;
    ~HandleList()
    {
        if (m_list)
            DeleteProcThreadAttributeList(m_list);
    }

    /// Null when it could not be made; GetLastError tells why.
    LPPROC_THREAD_ATTRIBUTE_LIST Get() const { return m_ready ? m_list : nullptr; }

private:
    std::vector<HANDLE> m_handles;
    std::vector<char> m_memory;
    LPPROC_THREAD_ATTRIBUTE_LIST m_list = nullptr;
    bool m_ready = false;
};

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
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!m_state->Check(CreatePipe(&readEnd, &writeEnd, nullptr, kPipeSize)))
        return false;
    m_state->readEnd = Handle(readEnd);
    m_state->writeEnd = Handle(writeEnd);
    return true;
}

bool ChildProcess::Start(std::string commandLine, bool show)
{
    const std::scoped_lock lock(starting);
    // Closed on the way out, whatever happens: the child has its own copy.
    const Handle output = std::move(m_state->writeEnd);
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    STARTUPINFOEXA startup{.StartupInfo{.cb = sizeof startup.StartupInfo,
                                        .dwFlags = STARTF_USESTDHANDLES | STARTF_USESHOWWINDOW,
                                        .wShowWindow = static_cast<WORD>(show ? SW_SHOW : SW_HIDE),
                                        .hStdInput = input,
                                        .hStdOutput = output.Get(),
                                        .hStdError = output.Get()}};
    DWORD flags = show ? 0 : CREATE_NO_WINDOW;

    std::optional<HandleList> inherited;
    if (output) {
        if (!m_state->Check(SetHandleInformation(output.Get(), HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT)))
            return false;
        std::vector<HANDLE> handles{output.Get()};
        if (MayBeListed(input))
            handles.push_back(input);
        startup.lpAttributeList = inherited.emplace(std::move(handles)).Get();
        if (!m_state->Check(startup.lpAttributeList != nullptr))
            return false;
        startup.StartupInfo.cb = sizeof startup;
        flags |= EXTENDED_STARTUPINFO_PRESENT;
    }
    PROCESS_INFORMATION started{};
    if (!m_state->Check(CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, TRUE, flags, nullptr,
                                       nullptr, &startup.StartupInfo, &started)))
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
