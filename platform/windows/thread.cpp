#include "platform/thread.h"

#include <process.h>
#include <windows.h>

#include <memory>

namespace platform {
namespace {

struct Start {
    ThreadEntry entry;
    void* argument;
};

unsigned __stdcall Run(void* block)
{
    const Start start = *std::unique_ptr<Start>(static_cast<Start*>(block));
    return start.entry(start.argument);
}

} // namespace

ThreadHandle BeginThread(ThreadEntry entry, void* argument)
{
    auto start = std::make_unique<Start>(entry, argument);
    const auto thread = _beginthreadex(nullptr, 0, Run, start.get(), 0, nullptr);
    if (thread != 0)
        start.release();
    return reinterpret_cast<ThreadHandle>(thread);
}

void SetPriority(ThreadHandle thread, Priority priority)
{
    SetThreadPriority(thread, static_cast<int>(priority));
}

bool JoinThread(ThreadHandle thread, unsigned& exitCode)
{
    DWORD code = 0;
    const bool ended =
        WaitForSingleObject(thread, INFINITE) == WAIT_OBJECT_0 && GetExitCodeThread(thread, &code);
    exitCode = code;
    return ended;
}

void CloseThread(ThreadHandle thread)
{
    CloseHandle(thread);
}

std::uint32_t CurrentThreadId()
{
    return GetCurrentThreadId();
}

std::uint32_t CurrentProcessId()
{
    return GetCurrentProcessId();
}

void SleepMilliseconds(unsigned milliseconds)
{
    Sleep(milliseconds);
}

} // namespace platform
