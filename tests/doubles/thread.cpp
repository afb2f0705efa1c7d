#include "tests/doubles/thread.h"
#include "platform/thread.h"

#include <thread>

namespace platform {
namespace {

struct Thread {
    unsigned exitCode = 0;
    std::thread thread;
};

} // namespace

ThreadHandle BeginThread(ThreadEntry entry, void* argument)
{
    if (doubles::outOfThreads)
        return nullptr;
    auto* started = new Thread;
    started->thread = std::thread([=] { started->exitCode = entry(argument); });
    return started;
}

void SetPriority(ThreadHandle, Priority) {}

bool JoinThread(ThreadHandle handle, unsigned& exitCode)
{
    auto& started = *static_cast<Thread*>(handle);
    if (started.thread.joinable())
        started.thread.join();
    exitCode = started.exitCode;
    return true;
}

// Stricter than Windows: closing a thread that nobody has joined ends the test.
void CloseThread(ThreadHandle handle)
{
    delete static_cast<Thread*>(handle);
}

std::uint32_t CurrentThreadId()
{
    static std::atomic<std::uint32_t> last{0};
    thread_local const std::uint32_t id = last.fetch_add(1, std::memory_order_relaxed) + 1;
    return id;
}

void SleepMilliseconds(unsigned milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace platform
