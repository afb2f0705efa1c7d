#include "foundation/system/command_line.h"
#include "foundation/system/desktop.h"
#include "platform/windows/handle.h"
#include "tests/support/import_patch.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wait.h"
#include "tests/system/child.h"

#include <gmock/gmock.h>

#include <future>

namespace kvKalvoV9_9::Utils {
namespace {

using support::ImportPatch;

constexpr DWORD kPatienceMs = std::chrono::milliseconds(support::kPatience).count();

struct Launch {
    std::string line;
    DWORD flags = 0;
    WORD showState = 0;
} lastLaunch;

BOOL WINAPI RefuseLaunch(LPCSTR, LPSTR line, void*, void*, BOOL, DWORD flags, void*, LPCSTR,
                         STARTUPINFOA* startup, void*)
{
    lastLaunch = {line, flags, startup->wShowWindow};
    SetLastError(ERROR_BAD_EXE_FORMAT);
    return FALSE;
}

template <class... Arguments>
BOOL WINAPI FailWithoutReason(Arguments...)
{
    SetLastError(ERROR_SUCCESS);
    return FALSE;
}

/// Wine has no true answer for GetProcessHandleCount.
int OpenHandles()
{
    int count = 0;
    for (ULONG_PTR value = 4; value < 4096; value += 4) {
        DWORD flags = 0;
        count += GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags) != FALSE;
    }
    return count;
}

class CommandLine : public testing::Test {
protected:
    KTErr Run(const char* steps, unsigned int timeoutMs = kPatienceMs, bool wait = true)
    {
        return runner.RunWithOptions(program.c_str(), steps, timeoutMs, wait, false);
    }

    std::string Output() const
    {
        std::string output = "old";
        runner.GetOutput(output);
        return output;
    }

    bool ChildRunsOn() const
    {
        SetEvent(go.Get());
        return WaitForSingleObject(done.Get(), kPatienceMs) == WAIT_OBJECT_0;
    }

    KCRunCommandLine runner;
    std::string program = support::ChildProgram();
    const HMODULE self = GetModuleHandleA(nullptr);
    const platform::Handle go{CreateEventA(nullptr, FALSE, FALSE, "go")};
    const platform::Handle done{CreateEventA(nullptr, FALSE, FALSE, "done")};
};

TEST_F(CommandLine, EachRunAddsItsOutputAndLeavesItsExitCode)
{
    const support::TempFolder disk;
    program = disk.Path("with a space.exe");
    std::filesystem::copy_file(support::ChildProgram(), program);

    EXPECT_EQ(Run("out o err k exit 3"), eNoErr);
    EXPECT_EQ(KCRunCommandLine(runner).GetReturnValue(), 3);
    EXPECT_EQ(Run("out ! zeros 5000 out hidden"), eNoErr);
    EXPECT_EQ(runner.GetReturnValue(), 0);
    EXPECT_EQ(Output(), "ok!");
}

TEST_F(CommandLine, AChildMayPrintMoreThanThePipeHolds)
{
    EXPECT_EQ(Run("out a dots 1000000 exit 7"), eNoErr);
    EXPECT_EQ(runner.GetReturnValue(), 7);
    EXPECT_TRUE(Output() == 'a' + std::string(99'999, '.'));
}

TEST_F(CommandLine, ATimeOutLeavesTheChildRunningAndNothingElse)
{
    // Wine keeps some handles of its own from the first launch on.
    ASSERT_EQ(Run("exit 5"), eNoErr);
    const int handles = OpenHandles();
    for (const char* steps : {"out early await go signal done", "flood x await go signal done"}) {
        EXPECT_EQ(Run(steps, 1500), eTimeOut);
        EXPECT_EQ(OpenHandles(), handles);
        EXPECT_TRUE(ChildRunsOn());
    }
    EXPECT_EQ(runner.GetReturnValue(), 5);
    EXPECT_EQ(Output(), "");
}

TEST_F(CommandLine, AChildStartedDuringARunGetsNoneOfItsPipeAndOutlivesIt)
{
    const platform::Handle started{CreateEventA(nullptr, FALSE, FALSE, "started")};
    const platform::Handle finish{CreateEventA(nullptr, FALSE, FALSE, "finish")};
    const platform::Handle stray{CreateEventA(nullptr, TRUE, FALSE, "stray")};
    const platform::Handle checked{CreateEventA(nullptr, FALSE, FALSE, "checked")};
    auto run =
        std::async(std::launch::async, [&] { return Run("signal started await finish out ok exit 4"); });
    ASSERT_EQ(WaitForSingleObject(started.Get(), kPatienceMs), WAIT_OBJECT_0);

    // Started as the console's other threads would, with every inheritable handle.
    std::string line = '"' + program + "\" stray stray signal checked await go signal done";
    STARTUPINFOA startup{.cb = sizeof startup};
    PROCESS_INFORMATION other{};
    ASSERT_TRUE(
        CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &other));
    const platform::Handle otherProcess{other.hProcess}, otherThread{other.hThread};
    ASSERT_EQ(WaitForSingleObject(checked.Get(), kPatienceMs), WAIT_OBJECT_0);

    SetEvent(finish.Get());
    EXPECT_EQ(run.wait_for(support::kPatience / 2), std::future_status::ready);
    EXPECT_EQ(WaitForSingleObject(stray.Get(), 0), WAIT_TIMEOUT);
    EXPECT_TRUE(ChildRunsOn());
    EXPECT_EQ(run.get(), eNoErr);
    EXPECT_EQ(Output(), "ok");
}

TEST_F(CommandLine, ARunsChildInheritsNoneOfTheConsolesPipes)
{
    const platform::Handle stray{CreateEventA(nullptr, TRUE, FALSE, "stray")};
    SECURITY_ATTRIBUTES inherited{.nLength = sizeof inherited, .bInheritHandle = TRUE};
    HANDLE readEnd = nullptr, writeEnd = nullptr;
    ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, &inherited, 0));
    const platform::Handle consoleRead{readEnd}, consoleWrite{writeEnd};

    EXPECT_EQ(Run("stray stray out ok"), eNoErr);
    EXPECT_EQ(WaitForSingleObject(stray.Get(), 0), WAIT_TIMEOUT);
    EXPECT_EQ(Output(), "ok");
}

TEST_F(CommandLine, AForgottenChildIsNotWaitedFor)
{
    EXPECT_EQ(Run("await go signal done exit 3", 0, false), eNoErr);
    EXPECT_TRUE(ChildRunsOn());
    EXPECT_EQ(runner.GetReturnValue(), -1);
}

TEST_F(CommandLine, NoFailurePassesForASuccess)
{
    {
        const ImportPatch patch(self, "CreatePipe", FailWithoutReason<void*, void*, void*, DWORD>);
        EXPECT_EQ(Run(""), eCommandNotRun);
    }
    {
        const ImportPatch patch(self, "UpdateProcThreadAttribute",
                                FailWithoutReason<void*, DWORD, DWORD_PTR, void*, SIZE_T, void*, SIZE_T*>);
        EXPECT_EQ(Run(""), eCommandNotRun);
    }
    {
        const ImportPatch patch(self, "GetExitCodeProcess", FailWithoutReason<void*, void*>);
        EXPECT_EQ(Run(""), eNoErr);
        EXPECT_EQ(runner.GetReturnValue(), eExitCodeUnknown);
    }
    program += ".missing";
    EXPECT_EQ(Run(""), eFMFileNotFound);
    EXPECT_EQ(Run("", 0, false), eFMFileNotFound);
}

TEST_F(CommandLine, TheLineIsTheQuotedCommandAndItsArgumentsOrIsRefused)
{
    const ImportPatch patch(self, "CreateProcessA", RefuseLaunch);
    EXPECT_EQ(runner.RunWithOptions("app", "-x", 0, true, false), eWrongModuleFormat);
    EXPECT_THAT(lastLaunch,
                testing::FieldsAre(R"("app" -x)", CREATE_NO_WINDOW | EXTENDED_STARTUPINFO_PRESENT, SW_HIDE));
    runner.RunWithOptions("app", nullptr, 0, false, true);
    EXPECT_THAT(lastLaunch, testing::FieldsAre(R"("app")", 0, SW_SHOW));

    EXPECT_EQ(runner.RunWithOptions("app", std::string(1018, 'x').c_str(), 0, false, false), eFMPathTooLong);
    EXPECT_EQ(lastLaunch.line, R"("app")");
    runner.RunWithOptions("app", std::string(1017, 'x').c_str(), 0, false, false);
    EXPECT_EQ(lastLaunch.line.size(), 1023u);

    KCFixedString<1023> line = "run ";
    EXPECT_EQ(KCRunCommandLine::AdjustPathToAvoidSpaceProblems("NoSpaces.exe", line), eNoErr);
    KCRunCommandLine::AdjustPathToAvoidSpaceProblems(nullptr, line);
    EXPECT_EQ(line, R"(run "NoSpaces.exe""")");
    const std::string rest(line.capacity() - line.size() - 2, 'x');
    EXPECT_EQ(KCRunCommandLine::AdjustPathToAvoidSpaceProblems((rest + 'x').c_str(), line), eFMPathTooLong);
    EXPECT_EQ(line, R"(run "NoSpaces.exe""")");
    EXPECT_EQ(KCRunCommandLine::AdjustPathToAvoidSpaceProblems(rest.c_str(), line), eNoErr);
    EXPECT_EQ(line.size(), line.capacity());
    EXPECT_EQ(line.c_str()[line.size() - 1], '"');

    EXPECT_EQ(RunKeyboardViewer(), eWrongModuleFormat);
    EXPECT_STRCASEEQ(lastLaunch.line.c_str(), R"("C:\windows\system32\osk.exe" )");
}

} // namespace
} // namespace kvKalvoV9_9::Utils
