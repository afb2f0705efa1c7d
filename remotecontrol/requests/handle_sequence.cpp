#include "remotecontrol/requests/handle_sequence.h"

#include "include/rpx.h"
#include "platform/random.h"

#include <span>
#include <utility>

namespace {

/// A keyed mix of 16 bits into 16 bits. The mixer (lowbias32) spreads every input bit over the whole
/// word; its upper half is taken.
std::uint32_t Round(std::uint32_t key, std::uint32_t half)
{
    std::uint32_t x = half ^ key;
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x >> 16;
}

} // namespace

HandleSequence::HandleSequence()
{
    if (platform::FillWithRandomBytes(std::as_writable_bytes(std::span(m_keys))) != platform::kSuccess)
        throw int{RPX_INTERNAL_ERROR};
}

RequestHandle HandleSequence::Next()
{
    m_count = m_count % kLast + 1;

    // The permutation is of 32 bits; its cycle is followed until it comes back into the range, which
    // makes a permutation of the range, in two steps on average.
    std::uint32_t handle = m_count;
    do
        handle = Permute(handle);
    while (handle == 0 || handle > kLast);
    return handle;
}

// A Feistel network: a permutation whatever its rounds mix, since each can be undone.
std::uint32_t HandleSequence::Permute(std::uint32_t value) const
{
    std::uint32_t left = value >> 16;
    std::uint32_t right = value & 0xffffU;
    for (const std::uint32_t key : m_keys)
        left = std::exchange(right, left ^ Round(key, right));
    return left << 16 | right;
}
