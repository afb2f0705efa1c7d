// The barrier for exported functions that must not throw: no exception can unwind out of the DLL.
#pragma once

namespace kvKalvoV9_9 {

/// The operation's answer, or `fallback` if it throws.
template <class Result, class Operation>
Result Guarded(Result fallback, Operation operation) noexcept
try {
    return operation();
} catch (...) {
    return fallback;
}

/// For a function that has no way to report a failure.
template <class Operation>
void Guarded(Operation operation) noexcept
try {
    operation();
} catch (...) {
}

} // namespace kvKalvoV9_9
