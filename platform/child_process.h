// A command that inherits this process's standard input, environment and current folder, and its
// inheritable handles unless it captures output.
#pragma once

#include "platform/error.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace platform {

/// Destroying it closes every handle and leaves the child running.
class ChildProcess {
public:
    ChildProcess();
    ~ChildProcess();

    /// Before Start: gives the child one pipe as its standard output and standard error, and then no
    /// other handle but its standard input.
    bool CaptureOutput();
    /// Hands the pipe to this child alone: it is inheritable only during this call, while no other
    /// start of this library runs, and this process keeps no copy of its write end.
    bool Start(std::string commandLine, bool show);
    /// Why either answered false; kSuccess where Windows gave no reason.
    Error Failure() const;

    enum class Status { Running, Ended, Unknown };
    Status WaitFor(std::chrono::milliseconds limit);
    std::optional<std::uint32_t> ExitCode() const;

    /// How many bytes ReadOutput can give without waiting.
    std::uint32_t PendingOutput() const;
    /// Answers the number read, which is 0 after a failure.
    std::uint32_t ReadOutput(std::span<char> buffer);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace platform
