// The system's threads.
#pragma once

#include <cstdint>

namespace platform {

using ThreadHandle = void*;
using ThreadEntry = unsigned (*)(void* argument);

/// Runs entry(argument) on a new thread. Null when there is none to be had.
ThreadHandle BeginThread(ThreadEntry entry, void* argument);

/// Numbered as Windows does.
enum class Priority { BelowNormal = -1, Normal = 0, AboveNormal = 1, TimeCritical = 15 };

void SetPriority(ThreadHandle thread, Priority priority);

/// Waits without limit for the thread to end. False when the wait failed.
bool JoinThread(ThreadHandle thread, unsigned& exitCode);

void CloseThread(ThreadHandle thread);

/// Never 0.
std::uint32_t CurrentThreadId();
std::uint32_t CurrentProcessId();

void SleepMilliseconds(unsigned milliseconds);

} // namespace platform
