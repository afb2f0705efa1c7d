// PraxitoneVLCI.exe in remote mode, a process of its own beside the test program, as a console's maker
// starts it to try a console. For the Wine tests only.
#pragma once

#include "platform/module.h"
#include "platform/windows/handle.h"
#include "rpc/error.h"
#include "simulator/cues.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace support {

/// Starts the one beside this program, and gives its process. Throws when it cannot.
inline PROCESS_INFORMATION StartStandIn(const std::string& arguments, STARTUPINFOA startup = {},
                                        bool inheritHandles = false)
{
    const std::string program = std::filesystem::path(platform::HostExecutableFileName())
                                    .replace_filename("PraxitoneVLCI.exe")
                                    .string();
    std::string line = "PraxitoneVLCI.exe " + arguments;
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, inheritHandles, 0, nullptr, nullptr,
                        &startup, &started))
        throw std::runtime_error("PraxitoneVLCI.exe does not start");
    CloseHandle(started.hThread);
    return started;
}

struct StandInOutcome {
    /// kOverran when it had to be ended.
    DWORD exitCode = 0;
    /// Standard output and error as one, with lines ended by "\n".
    std::string output;

    static constexpr DWORD kOverran = 0xDEAD;
    bool operator==(const StandInOutcome&) const = default;
    friend void PrintTo(const StandInOutcome& outcome, std::ostream* out)
    {
        *out << "exit code " << outcome.exitCode << " after " << testing::PrintToString(outcome.output);
    }
};

/// Runs it to its end, as a console's maker types a command, and takes what it prints. One that has not
/// ended within the patience of a test is ended.
inline StandInOutcome RunStandIn(const std::string& arguments)
{
    SECURITY_ATTRIBUTES inherited{.nLength = sizeof inherited, .bInheritHandle = TRUE};
    const platform::Handle output(CreateFileA(
        (std::filesystem::temp_directory_path() / ("stand-in " + std::to_string(GetCurrentProcessId())))
            .string()
            .c_str(),
        GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherited,
        CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    if (!output)
        throw std::runtime_error("no file for what PraxitoneVLCI.exe prints");
    const auto started = StartStandIn(arguments,
                                      {.dwFlags = STARTF_USESTDHANDLES,
                                       .hStdInput = INVALID_HANDLE_VALUE,
                                       .hStdOutput = output.Get(),
                                       .hStdError = output.Get()},
                                      true);
    const platform::Handle process(started.hProcess);
    const auto patience = static_cast<DWORD>(std::chrono::milliseconds(kPatience).count());
    StandInOutcome outcome;
    if (WaitForSingleObject(process.Get(), patience) != WAIT_OBJECT_0) {
        TerminateProcess(process.Get(), StandInOutcome::kOverran);
        WaitForSingleObject(process.Get(), INFINITE);
    }
    GetExitCodeProcess(process.Get(), &outcome.exitCode);

    SetFilePointer(output.Get(), 0, nullptr, FILE_BEGIN);
    char buffer[4096];
    for (DWORD read = 0; ReadFile(output.Get(), buffer, sizeof buffer, &read, nullptr) && read > 0;)
        outcome.output.append(buffer, read);
    std::erase(outcome.output, '\r');
    return outcome;
}

/// Ended at the latest by its destructor.
class StandInProgram {
public:
    /// Returns once it takes cues, which it does once it listens for the console.
    explicit StandInProgram(int port)
    {
        const auto started = StartStandIn("--remote " + std::to_string(port));
        m_process = platform::Handle(started.hProcess);
        m_id = started.dwProcessId;
        EXPECT_TRUE(Eventually([] { return Plays("process-id"); }));
    }
    StandInProgram(const StandInProgram&) = delete;
    StandInProgram& operator=(const StandInProgram&) = delete;

    ~StandInProgram()
    {
        if (WaitForSingleObject(m_process.Get(), 0) == WAIT_TIMEOUT)
            Kill();
    }

    /// By its id, as a task manager ends it.
    void Kill()
    {
        const platform::Handle process(OpenProcess(PROCESS_TERMINATE, FALSE, m_id));
        ASSERT_TRUE(process);
        TerminateProcess(process.Get(), EXIT_FAILURE);
        AwaitEnd();
    }

    /// As it ends itself, on its cue.
    void Crash()
    {
        EXPECT_TRUE(Plays("crash"));
        AwaitEnd();
    }

private:
    static bool Plays(const char* cue)
    {
        try {
            simulator::Cue(cue);
            return true;
        } catch (const rpc::Error&) {
            return false;
        }
    }

    // So that its ports are free for the next one.
    void AwaitEnd() { EXPECT_EQ(WaitForSingleObject(m_process.Get(), INFINITE), WAIT_OBJECT_0); }

    platform::Handle m_process;
    DWORD m_id = 0;
};

} // namespace support
