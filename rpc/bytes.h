// The lowest level of the wire. Bytes are held in std::string and seen through std::string_view.
#pragma once

#include "rpc/error.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace rpc {

static_assert(std::endian::native == std::endian::little, "numbers are copied to the wire as they lie");

template <class Number>
std::string_view bytes_of(const Number& number)
{
    return {reinterpret_cast<const char*>(&number), sizeof number};
}

/// Takes bytes off the front of a message. Throws `shortage` rather than pass its end.
class Cursor {
public:
    explicit Cursor(std::string_view bytes, ErrorId shortage = ErrorId::out_of_data)
        : m_rest(bytes), m_shortage(shortage)
    {
    }

    std::string_view rest() const { return m_rest; }

    std::string_view take(std::uint64_t size)
    {
        if (size > m_rest.size()) [[unlikely]]
            fail(m_shortage);
        const std::string_view taken = m_rest.substr(0, static_cast<std::size_t>(size));
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    template <class Number>
    Number number()
    {
        Number value;
        std::memcpy(&value, take(sizeof value).data(), sizeof value);
        return value;
    }

    std::uint8_t byte() { return number<std::uint8_t>(); }

    // The three encodings of a header.

    int small()
    {
        const std::uint8_t first = byte();
        return first == wide_small ? number<std::int32_t>() : first;
    }

    bool flag()
    {
        const std::uint8_t value = byte();
        if (value > 1)
            throw Error(ErrorId::undecodable_message);
        return value == 1;
    }

    std::string_view blob() { return take(static_cast<std::uint32_t>(small())); }

    /// Announces a "small" that needs four bytes.
    static constexpr std::uint8_t wide_small = 0xff;

private:
    std::string_view m_rest;
    ErrorId m_shortage;
};

} // namespace rpc
