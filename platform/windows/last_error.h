#pragma once

#include "platform/error.h"

#include <windows.h>

namespace platform {

/// Why the last call failed. Never kSuccess, even if the call left no number behind.
inline Error LastError()
{
    const DWORD error = GetLastError();
    return error != ERROR_SUCCESS ? error : ERROR_GEN_FAILURE;
}

/// The outcome of a call that answers true or false.
inline Error Outcome(bool succeeded)
{
    return succeeded ? kSuccess : LastError();
}

} // namespace platform
