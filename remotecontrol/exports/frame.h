// The frame around every export: its trace line, its checks, its handle and the exception barrier.
#pragma once

#include "foundation/detail/guarded.h"
#include "remotecontrol/debug_trace.h"
#include "remotecontrol/exports/live_cores.h"

#include <functional>

/// The export's name and its parameter `core`, then the rest of the line.
#define TRACE_EXPORT(format, ...)                                                                            \
    DebugTrace("\n%s : Core Handle : %p" format, __func__, core __VA_OPT__(, ) __VA_ARGS__)

/// For %s.
inline const char* Printable(const char* text)
{
    return text ? text : "(null)";
}

/// For %p.
inline const void* Address(const void* pointer)
{
    return pointer;
}

/// A text that Invoke is to refuse when it is empty, too.
inline const char* NonEmpty(const char* text)
{
    return text && *text ? text : nullptr;
}

/// A text that may be left out.
inline const char* OrEmpty(const char* text)
{
    return text ? text : "";
}

template <class T>
bool IsMissing(T argument)
{
    if constexpr (std::is_pointer_v<T>)
        return argument == nullptr;
    else
        return false;
}

/// Runs operation(core, arguments...), unless a pointer among them is null or the handle is not live.
template <class Operation, class... Args>
int Invoke(RPX_HANDLE handle, Operation operation, Args... arguments) noexcept
{
    if ((IsMissing(arguments) || ...))
        return RPX_BAD_ARGUMENT;
    try {
        kvKalvoV9_9::ReadyToCatch();
        const LiveCores::Use core(handle);
        return core ? std::invoke(operation, *core, arguments...) : int{RPX_BAD_ARGUMENT};
    } catch (...) {
        return RPX_INTERNAL_ERROR;
    }
}
