#pragma once

#include "remotecontrol/wire_records.h"

#include <array>
#include <cstdint>

/// The handles that name requests to the rack host. Anyone who reaches the notification server can
/// answer a request whose handle he knows, so they do not count up: a counter runs through a
/// permutation of 1 to kLast that is keyed once from the system's random source. A handle comes
/// round again only after all the others, and making one takes no system call.
///
/// This hides the handles from a peer who sees none of them. It hides nothing from one who sees
/// them go by, as the rack host does.
class HandleSequence {
public:
    /// A rack host may keep a handle as a 32-bit address and widen it again with its sign, which
    /// leaves these as they were. 0 is no request's.
    static constexpr std::uint32_t kLast = INT32_MAX;

    /// Throws int{RPX_INTERNAL_ERROR} when the random source fails.
    HandleSequence();

    /// From 1 to kLast.
    RequestHandle Next();

private:
    static constexpr int kRounds = 8;

    std::uint32_t Permute(std::uint32_t value) const;

    std::array<std::uint32_t, kRounds> m_keys;
    std::uint32_t m_count = 0;
};
