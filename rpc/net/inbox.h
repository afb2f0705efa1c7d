#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace rpc::net {

/// Cuts the bytes of a connection into messages. It grows with what arrives, not with what is announced.
class Inbox {
public:
    enum class State { incomplete, complete, zero_length, too_long };

    explicit Inbox(std::size_t longest_message) : m_longest(longest_message) {}

    /// Of the first frame.
    State state() const;
    bool empty() const { return m_begin == m_end; }

    /// While incomplete: where the next bytes go, and how many came.
    std::span<char> space();
    void received(std::size_t size) { m_end += size; }

    /// When complete: the message, valid until the next space().
    std::string_view take();

    void clear() { m_begin = m_end = 0; }

private:
    std::string_view pending() const { return {m_bytes.data() + m_begin, m_end - m_begin}; }

    std::size_t m_longest;
    std::vector<char> m_bytes;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
};

} // namespace rpc::net
