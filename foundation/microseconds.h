// Time stamps.
#pragma once

#include "foundation/export.h"

#include <cstdint>

namespace kvKalvoV9_9 {

/// A count of microseconds; by default, the performance counter's now.
class KV_API UMicroseconds {
public:
    KV_INLINE_API UMicroseconds() { ReadTime(); }
    KV_INLINE_API UMicroseconds(long long count) : m_count(count) {}

    UMicroseconds& ReadTime();
    UMicroseconds& operator+=(long long microseconds);

    KV_INLINE_API long long GetNativeTime() const { return m_count; }
    KV_INLINE_API operator unsigned long long() { return m_count; }
    KV_INLINE_API operator double() const { return MicroSeconds(); }

    KV_INLINE_API double MicroSeconds() const { return static_cast<double>(m_count); }
    KV_INLINE_API double MilliSeconds() const { return MicroSeconds() / 1000.0; }
    KV_INLINE_API double Seconds() const { return MicroSeconds() / 1'000'000.0; }

private:
    long long m_count = 0;
};

/// Microseconds since 2010-01-01 00:00:00 UTC by the system's clock, which can be set.
KV_API std::int64_t MicrosecondsSince2010();

// These two wrap every 71.6 minutes: compare differences of stamps, never stamps.

/// From the performance counter; 0 where there is none.
KV_API std::uint32_t now_microseconds();
/// The low half of MicrosecondsSince2010(), stored and returned.
KV_API std::uint32_t now_microseconds_utc(unsigned int& out);

} // namespace kvKalvoV9_9

// Published with the thread primitives as well.
namespace kvThread {
using kvKalvoV9_9::MicrosecondsSince2010;
using kvKalvoV9_9::now_microseconds;
using kvKalvoV9_9::now_microseconds_utc;
using kvKalvoV9_9::UMicroseconds;
} // namespace kvThread
