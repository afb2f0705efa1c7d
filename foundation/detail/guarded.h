// The barrier for exported functions that must not throw: no exception can unwind out of the DLL.
#pragma once

#include <exception>

namespace kvKalvoV9_9 {

/// The compiler's runtime in the DLL makes each thread's record of its exceptions at the thread's first
/// throw, and ends the process when it finds no memory for it then. A barrier has it made as it is
/// entered, so that a throw for want of memory behind the barrier is caught like any other.
inline void ReadyToCatch() noexcept
{
    // Through a volatile, since the runtime declares the call pure and it would else be left out.
    [[maybe_unused]] const volatile int pending = std::uncaught_exceptions();
}

/// The operation's answer, or `fallback` if it throws.
template <class Result, class Operation>
Result Guarded(Result fallback, Operation operation) noexcept
try {
    ReadyToCatch();
    return operation();
} catch (...) {
    return fallback;
}

/// For a function that has no way to report a failure.
template <class Operation>
void Guarded(Operation operation) noexcept
try {
    ReadyToCatch();
    operation();
} catch (...) {
}

} // namespace kvKalvoV9_9
