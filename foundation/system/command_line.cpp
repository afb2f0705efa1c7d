#include "foundation/system/command_line.h"

#include "foundation/detail/guarded.h"
#include "platform/child_process.h"

#include <algorithm>
#include <cstring>

namespace kvKalvoV9_9::Utils {
namespace {

using namespace std::chrono_literals;
using platform::ChildProcess;
using Clock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kPollPeriod = 5ms;
constexpr std::size_t kReadSize = 4096;

const char* OrEmpty(const char* text)
{
    return text ? text : "";
}

/// Takes what the pipe holds now and no more, so that a child that never stops printing still times out.
/// What exceeds `limit` is read and dropped. False when there was nothing.
bool Drain(ChildProcess& child, std::string& output, std::size_t limit)
{
    const std::size_t pending = child.PendingOutput();
    std::size_t taken = 0;
    while (taken < pending) {
        char buffer[kReadSize];
        const std::size_t read = child.ReadOutput({buffer, std::min(pending - taken, kReadSize)});
        if (read == 0)
            break;
        output.append(buffer, std::min(read, limit - output.size()));
        taken += read;
    }
    return taken > 0;
}

/// Reads while it waits, because a child whose pipe is full cannot end. Nothing if it did not end in time.
std::optional<std::string> AwaitOutput(ChildProcess& child, std::chrono::milliseconds timeout,
                                       std::size_t limit)
{
    const auto deadline = Clock::now() + timeout;
    std::string output;
    for (auto pause = 0ms;;) {
        const auto status = child.WaitFor(pause);
        const bool printing = Drain(child, output, limit);
        if (status == ChildProcess::Status::Ended)
            return output;
        if (status == ChildProcess::Status::Unknown || Clock::now() >= deadline)
            return std::nullopt;
        pause = printing ? 0ms : kPollPeriod;
    }
}

KTErr WhyNotStarted(const ChildProcess& child, KTErr withoutReason)
{
    return child.Failure() != platform::kSuccess ? ConvertErrorWIN(child.Failure()) : withoutReason;
}

} // namespace

KCRunCommandLine::KCRunCommandLine() = default;

KCRunCommandLine::KCRunCommandLine(const KCRunCommandLine&) = default;

KCRunCommandLine& KCRunCommandLine::operator=(const KCRunCommandLine&) = default;

KCRunCommandLine::~KCRunCommandLine() = default;

KTErr KCRunCommandLine::AdjustPathToAvoidSpaceProblems(const char* path, KCFixedString<1023>& out)
{
    // A path cut short would lose its closing quote and name another program.
    if (out.size() + std::strlen(OrEmpty(path)) + 2 > out.capacity())
        return eFMPathTooLong;
    out << '"' << OrEmpty(path) << '"';
    return eNoErr;
}

KTErr KCRunCommandLine::RunWithOptions(const char* command, const char* arguments, unsigned int timeoutMs,
                                       bool waitForOutput, bool show)
{
    KCFixedString<1023> line;
    const std::size_t quotedLength = std::strlen(OrEmpty(command)) + 2;
    if (quotedLength + (arguments ? 1 + std::strlen(arguments) : 0) > line.capacity())
        return eFMPathTooLong;

    AdjustPathToAvoidSpaceProblems(command, line);
    if (arguments)
        line << ' ' << arguments;
    return waitForOutput ? RunAndWaitForOutput(line.c_str(), timeoutMs, show)
                         : RunAndForget(line.c_str(), show);
}

void KCRunCommandLine::GetOutput(std::string& out) const
{
    Guarded([&] { out.assign(m_output.begin(), m_output.end()); });
}

KTErr KCRunCommandLine::RunAndForget(const char* line, bool show)
{
    return Guarded(eGenericErr, [&] {
        ChildProcess child;
        return child.Start(OrEmpty(line), show) ? eNoErr : WhyNotStarted(child, eGenericErr);
    });
}

KTErr KCRunCommandLine::RunAndWaitForOutput(const char* line, unsigned int timeoutMs, bool show)
{
    return Guarded(eCommandNotRun, [&] {
        ChildProcess child;
        if (!child.CaptureOutput() || !child.Start(OrEmpty(line), show))
            return WhyNotStarted(child, eCommandNotRun);
        const auto output = AwaitOutput(child, std::chrono::milliseconds(timeoutMs), m_output.capacity());
        if (!output)
            return eTimeOut;
        m_output.append(output->c_str());
        m_returnValue = static_cast<int>(child.ExitCode().value_or(eExitCodeUnknown));
        return eNoErr;
    });
}

} // namespace kvKalvoV9_9::Utils
