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

/// Ended at the latest by its destructor.
class StandInProgram {
public:
    /// Returns once it takes cues, which it does once it listens for the console.
    explicit StandInProgram(int port)
    {
        const std::string program = std::filesystem::path(platform::HostExecutableFileName())
                                        .replace_filename("PraxitoneVLCI.exe")
                                        .string();
        std::string line = "PraxitoneVLCI.exe --remote " + std::to_string(port);
        STARTUPINFOA startup{.cb = sizeof startup};
        PROCESS_INFORMATION started{};
        if (!CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                            &startup, &started))
            throw std::runtime_error("PraxitoneVLCI.exe does not start");
        CloseHandle(started.hThread);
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
