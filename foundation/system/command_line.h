#pragma once

#include "foundation/errors.h"
#include "foundation/fixed_string.h"

#include <string>

namespace kvKalvoV9_9::Utils {

/// Runs other programs. They inherit this process's standard input and current folder, and a child
/// that is not waited for its inheritable handles too.
class KV_API KCRunCommandLine {
public:
    KCRunCommandLine();
    KCRunCommandLine(const KCRunCommandLine& other);
    KCRunCommandLine& operator=(const KCRunCommandLine& other);
    virtual ~KCRunCommandLine();

    /// Appends the path in double quotes, or gives eFMPathTooLong and leaves out as it was when the
    /// quoted path does not fit.
    static KTErr AdjustPathToAvoidSpaceProblems(const char* path, KCFixedString<1023>& out);

    /// Runs the quoted command with its arguments, which may be null. A line of more than 1023
    /// characters gives eFMPathTooLong. Without waitForOutput the time-out is not used.
    KTErr RunWithOptions(const char* command, const char* arguments, unsigned int timeoutMs,
                         bool waitForOutput, bool show);

    /// The standard output and error of every child that ended in time, each up to its first NUL.
    void GetOutput(std::string& out) const;
    /// The exit code of the last of them: -1 before the first, and eExitCodeUnknown if it was not to be had.
    KV_INLINE_API int GetReturnValue() const { return m_returnValue; }

protected:
    KTErr RunAndForget(const char* line, bool show);
    /// After eTimeOut the child runs on, and what it still prints goes to a broken pipe.
    KTErr RunAndWaitForOutput(const char* line, unsigned int timeoutMs, bool show);

private:
    /// Unused, but part of the published layout.
    KCFixedString<1023> m_reserved;
    int m_returnValue = -1;
    KCFixedString<100000> m_output;
};

} // namespace kvKalvoV9_9::Utils
