// Starting another program, and noticing its end.
#pragma once

#include "platform/error.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

namespace platform {

Error CheckProgramExists(const std::string& path);

/// It inherits no handle, and none to it is kept.
Error LaunchProcess(std::string commandLine, const std::string& folder);

class WatchedProcess {
public:
    /// Null when there is no such process, or it may not be watched.
    static std::unique_ptr<WatchedProcess> Open(std::uint32_t processId);
    ~WatchedProcess();

    /// Until the process has ended or CancelWait has been called, before or during the wait.
    Error Wait();
    void CancelWait();
    /// Not cancelled.
    void WaitFor(std::chrono::milliseconds limit);

    std::optional<std::uint32_t> ExitCode() const;

private:
    struct State;
    explicit WatchedProcess(std::unique_ptr<State> state);

    std::unique_ptr<State> m_state;
};

} // namespace platform
