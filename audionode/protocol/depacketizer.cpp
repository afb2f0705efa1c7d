#include "audionode/protocol/depacketizer.h"

#include "audionode/diagnostics/logger.h"
#include "audionode/protocol/result_codes.h"

#include <algorithm>

namespace Voxlane::protocol {
namespace {

constexpr std::uint8_t beyond_the_end = 0xFF;

template <class Value>
Value traced(const char* name, Value value)
{
    log_line(log_level::frame, '\t', name, " = ", std::boolalpha, value);
    return value;
}

} // namespace

void depacketizer_type::read_field(void* destination, std::size_t destination_size, std::size_t wire_size,
                                   byte_order order)
{
    auto* bytes = static_cast<std::uint8_t*>(destination);
    std::fill_n(bytes, destination_size, 0);
    for (std::size_t i = 0; i < wire_size; ++i) {
        const std::uint8_t byte = read_u8();
        const std::size_t significance = order == byte_order::little ? i : wire_size - 1 - i;
        if (significance < destination_size)
            bytes[significance] = byte;
    }
}

template <class Value>
Value depacketizer_type::read_value(byte_order order)
{
    Value value;
    read_field(&value, sizeof value, sizeof value, order);
    return value;
}

void depacketizer_type::read_bytes(std::span<std::uint8_t> bytes)
{
    read_field(bytes.data(), bytes.size(), bytes.size());
}

std::uint8_t depacketizer_type::read_u8()
{
    const std::uint8_t byte = m_rest.empty() ? beyond_the_end : m_rest.front();
    skip(1);
    return byte;
}

void depacketizer_type::skip(std::size_t count)
{
    m_rest = m_rest.subspan(std::min(count, m_rest.size()));
}

std::uint16_t depacketizer_type::read_u16(const char* name, byte_order order)
{
    return traced(name, read_value<std::uint16_t>(order));
}

std::uint32_t depacketizer_type::read_u32(const char* name)
{
    return traced(name, read_value<std::uint32_t>());
}

std::uint64_t depacketizer_type::read_u64(const char* name)
{
    return traced(name, read_value<std::uint64_t>());
}

mac_address_type depacketizer_type::read_mac(const char* name)
{
    return traced(name, read_value<mac_address_type>());
}

std::uint32_t depacketizer_type::read_result_code(const char* name)
{
    const std::uint32_t code = read_value<std::uint16_t>();
    if (logger_type::instance()->accepts(log_level::frame))
        traced(name, result_code_name(code));
    return code;
}

bool depacketizer_type::read_bool(const char* name)
{
    return traced(name, read_u8() != 0);
}

std::string depacketizer_type::read_string(const char* name, std::size_t size)
{
    std::string text(size, '\0');
    read_field(text.data(), size, size);
    return traced(name, std::move(text));
}

std::vector<std::uint16_t> depacketizer_type::read_u16_vector(const char* name, std::size_t count)
{
    log_line(log_level::frame, "vector ", name, " start");
    std::vector<std::uint16_t> list(count);
    for (std::uint16_t& item : list)
        item = read_u16(name);
    if (count % 2 != 0)
        skip(sizeof(std::uint16_t));
    log_line(log_level::frame, "vector ", name, " end");
    return list;
}

} // namespace Voxlane::protocol
