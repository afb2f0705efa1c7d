// Starting another program, and noticing its end.
#pragma once

#include "platform/error.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace platform {

Error CheckProgramExists(const std::string& path);

/// Ends the waits on processes that are given it, from when it is set until it is reset.
class WaitCancel {
public:
    WaitCancel();
    ~WaitCancel();

    /// False when it could not be made, and then it cannot end a wait.
    explicit operator bool() const;

    void Set();
    void Reset();

private:
    friend class WatchedProcess;
    struct State;
    std::unique_ptr<State> m_state;
};

class WatchedProcess {
public:
    /// Starts a program that inherits no handle. Null when it could not be started; `failure` then
    /// says why.
    static std::unique_ptr<WatchedProcess> Launch(std::string commandLine, const std::string& folder,
                                                  Error& failure);
    /// Null when there is no such process, or it may not be watched.
    static std::unique_ptr<WatchedProcess> Open(std::uint32_t processId);
    ~WatchedProcess();

    /// Not given to another process while this is held.
    std::uint32_t Id() const;

    /// Until the process has ended or `cancel` is set, before or during the wait.
    Error Wait(const WaitCancel& cancel);
    /// Whether it has ended within that time. Not cancelled.
    bool WaitFor(std::chrono::milliseconds limit);

    std::optional<std::uint32_t> ExitCode() const;

private:
    struct State;
    explicit WatchedProcess(std::unique_ptr<State> state);

    std::unique_ptr<State> m_state;
};

} // namespace platform
