/*
 * Collects received bytes in one buffer and cuts frames, each a length followed by a message, off
 * its front. The caller writes into space(), reports the size to received(), and calls take() once
 * state() is complete.
 */
#include "rpc/net/inbox.h"

#include "rpc/message.h"

#include <algorithm>

namespace rpc::net {
namespace {

constexpr std::size_t first_size = 1024;

} // namespace

Inbox::State Inbox::state() const
{
    if (pending().size() < sizeof(FrameLength))
        return State::incomplete;
    Cursor frame(pending());
    const auto length = frame.number<FrameLength>();
    if (length == 0)
        return State::zero_length;
    // Judged by the length alone, before the body has arrived.
    if (length > m_longest)
        return State::too_long;
    return length <= frame.rest().size() ? State::complete : State::incomplete;
}

std::span<char> Inbox::space()
{
    if (m_begin != 0) {
        std::ranges::copy(pending(), m_bytes.begin());
        m_end -= m_begin;
        m_begin = 0;
    }
    // The buffer grows from nothing to 1024 bytes, then 2048, so the span returned is never empty.
    if (m_end == m_bytes.size())
        m_bytes.resize(std::max(first_size, 2 * m_end));
    return std::span(m_bytes).subspan(m_end);
}

std::string_view Inbox::take()
{
    Cursor frame(pending());
    const std::string_view message = frame.take(frame.number<FrameLength>());
    m_begin += sizeof(FrameLength) + message.size();
    return message;
}

} // namespace rpc::net
