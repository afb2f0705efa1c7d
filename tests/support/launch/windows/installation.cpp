// Real processes. The DLL is only told that the console lies elsewhere, and is overheard as it launches.
#include "tests/support/launch/installation.h"

#include "rpc/error.h"
#include "simulator/cues.h"
#include "tests/support/import_patch.h"
#include "tests/support/stand_in_program.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait.h"

#include <gtest/gtest.h>

#include <optional>

namespace support {
namespace {

constexpr const char* kConsole = "Front of house/Console.exe";
constexpr const char* kRackHost = "Front of house/PraxitoneVLCI.exe";

std::string consoleExecutable;
std::mutex mutex;
std::vector<HANDLE> processes;
std::vector<std::chrono::steady_clock::time_point> launchTimes;

DWORD WINAPI NameTheConsole(HMODULE, char* name, DWORD size)
{
    return consoleExecutable.copy(name, size);
}

BOOL WINAPI LaunchAndNote(const char* program, char* line, SECURITY_ATTRIBUTES* ofProcess,
                          SECURITY_ATTRIBUTES* ofThread, BOOL inherit, DWORD flags, void* environment,
                          const char* folder, STARTUPINFOA* startup, PROCESS_INFORMATION* started)
{
    const std::scoped_lock lock(mutex);
    if (!CreateProcessA(program, line, ofProcess, ofThread, inherit, flags, environment, folder, startup,
                        started))
        return FALSE;
    processes.push_back(OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE | PROCESS_QUERY_INFORMATION, FALSE,
                                    started->dwProcessId));
    launchTimes.push_back(std::chrono::steady_clock::now());
    return TRUE;
}

} // namespace

struct Installation::State {
    const TempFolder folder;
    const HMODULE library = GetModuleHandleA("PraxitoneRemote.dll");
    const ImportPatch naming{library, "GetModuleFileNameA", NameTheConsole};
    const ImportPatch launching{library, "CreateProcessA", LaunchAndNote};
    std::optional<StandInProgram> another;
};

Installation::Installation() : m_state(std::make_unique<State>())
{
    consoleExecutable = m_state->folder.Write(kConsole, "");
    std::filesystem::copy_file("PraxitoneVLCI.exe", m_state->folder.Path(kRackHost));
    SetOpening("started");
}

Installation::~Installation()
{
    EndAll();
    for (const HANDLE process : std::exchange(processes, {}))
        CloseHandle(process);
    launchTimes.clear();
}

void Installation::EndAll()
{
    for (const HANDLE process : processes) {
        TerminateProcess(process, EXIT_SUCCESS);
        WaitForSingleObject(process, INFINITE);
    }
}

std::string Installation::ConsoleExecutable() const
{
    return consoleExecutable;
}

std::string Installation::ConsoleFolder() const
{
    return m_state->folder.Path("Front of house");
}

void Installation::RemoveRackHost()
{
    // Windows lets a running program be moved, though not deleted.
    std::filesystem::rename(m_state->folder.Path(kRackHost), m_state->folder.Path("removed"));
}

void Installation::SpoilRackHost()
{
    m_state->folder.Write(kRackHost, "");
}

void Installation::SetOpening(const std::string& cue)
{
    SetEnvironmentVariableA(simulator::kOpeningVariable, cue.c_str());
}

// A stand-in refuses to start beside another.
void Installation::LetNoneStart()
{
    constexpr int kRemotePort = 5100;
    m_state->another.emplace(kRemotePort);
}

int Installation::Launches() const
{
    const std::scoped_lock lock(mutex);
    return processes.size();
}

std::vector<std::chrono::steady_clock::time_point> Installation::LaunchTimes() const
{
    const std::scoped_lock lock(mutex);
    return launchTimes;
}

bool Installation::IsRunning() const
{
    const std::scoped_lock lock(mutex);
    return WaitForSingleObject(processes.back(), 0) == WAIT_TIMEOUT;
}

std::uint32_t Installation::ProcessId() const
{
    const std::scoped_lock lock(mutex);
    return GetProcessId(processes.back());
}

void Installation::Kill(std::uint32_t exitCode)
{
    const std::scoped_lock lock(mutex);
    TerminateProcess(processes.back(), exitCode);
    WaitForSingleObject(processes.back(), INFINITE);
}

std::string Installation::Cue(const std::string& cue)
{
    std::string answer;
    EXPECT_TRUE(Eventually([&] {
        try {
            answer = simulator::Cue(cue);
            return true;
        } catch (const rpc::Error&) {
            return false;
        }
    })) << cue;
    return answer;
}

} // namespace support
