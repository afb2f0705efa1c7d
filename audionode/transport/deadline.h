#pragma once

#include "foundation/microseconds.h"

#include <chrono>

namespace Voxlane {

/// A moment on the 32-bit microsecond clock. Good across its wrap, up to 35 minutes ahead.
class deadline_type {
public:
    explicit deadline_type(std::chrono::microseconds from_now)
        : m_stamp(kvKalvoV9_9::now_microseconds() + static_cast<std::uint32_t>(from_now.count()))
    {
    }

    bool has_passed() const
    {
        return static_cast<std::int32_t>(kvKalvoV9_9::now_microseconds() - m_stamp) >= 0;
    }

private:
    std::uint32_t m_stamp;
};

} // namespace Voxlane
