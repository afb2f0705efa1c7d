#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

/// Owns a kernel handle. Windows has two values for "none"; both make an empty Handle.
class Handle {
public:
    Handle() = default;
    explicit Handle(HANDLE handle) : m_handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}

    explicit operator bool() const { return m_handle != nullptr; }
    HANDLE Get() const { return m_handle.get(); }

private:
    struct Closer {
        void operator()(HANDLE handle) const { CloseHandle(handle); }
    };
    std::unique_ptr<void, Closer> m_handle;
};

inline std::optional<std::uint32_t> ExitCodeOf(const Handle& process)
{
    DWORD code = 0;
    return GetExitCodeProcess(process.Get(), &code) ? std::optional(code) : std::nullopt;
}

} // namespace platform
