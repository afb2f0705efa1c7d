// The system's threads.
#pragma once

#include <cstdint>

namespace platform {

using ThreadHandle = void*;
using ThreadEntry = unsigned (*)(void* argument);

/// Runs entry(argument) on a new thread. Null when there is none to be had.
ThreadHandle BeginThread(ThreadEntry entry, void* argument);

/// On the Windows scale: 0 is normal, 15 time-critical.
void SetPriority(ThreadHandle thread, int priority);

/// Waits without limit for the thread to end. False when the wait failed.
bool JoinThread(ThreadHandle thread, unsigned& exitCode);

void CloseThread(ThreadHandle thread);

/// Never 0.
std::uint32_t CurrentThreadId();
std::uint32_t CurrentProcessId();

void SleepMilliseconds(unsigned milliseconds);

} // namespace platform
