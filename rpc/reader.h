#pragma once

#include "rpc/bytes.h"
#include "rpc/codec.h"
#include "rpc/text_list.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

namespace rpc {

/// Fills newly built values from the nodes of a message. Throws Error at the first byte out of place.
/// A declared count reserves no more room than the bytes that are left can fill: beyond that, a
/// container grows by the elements that are really there.
class Reader {
public:
    Reader(std::string_view body, int archive_version) : m_in(body), m_version(archive_version) {}

    int version() const { return m_version; }
    bool at_end() const { return m_in.rest().empty(); }

    void operator()(auto&... values) { (read(values), ...); }

private:
    template <class T>
    void read(T& value)
    {
        if constexpr (requires { read_plainly(value); }) {
            if (read_plainly(value))
                return;
        }
        if (!open_node()) [[unlikely]]
            fail(ErrorId::null_pointer);
        content(value);
        expect(tag::end);
    }

    // Nearly every scalar and text comes plainly: no attributes, a length of one byte. Such a node is
    // read in one step. For any other form these read nothing and answer false.

    template <Scalar T>
    bool read_plainly(T& value)
    {
        static constexpr char head[] = {tag::begin, attribute::none, tag::scalar, char{sizeof value}};
        constexpr std::size_t size = sizeof head + sizeof value + 1;
        const std::string_view node = m_in.rest().substr(0, size);
        if (node.size() < size || !node.starts_with({head, sizeof head}) || node.back() != tag::end)
            return false;
        m_in.take(size);
        if constexpr (std::is_same_v<T, bool>)
            value = node[sizeof head] != 0;
        else
            std::memcpy(&value, node.data() + sizeof head, sizeof value);
        return true;
    }

    bool read_plainly(std::string_view& text)
    {
        Reader ahead = *this;
        std::uint32_t size = 0;
        if (!ahead.open_plain_node() || !ahead.read_plainly(size))
            return false;
        const std::string_view rest = ahead.m_in.rest();
        if (rest.size() <= size || rest[size] != tag::end)
            return false;
        text = ahead.m_in.take(size);
        ahead.m_in.take(1);
        m_in = ahead.m_in;
        return true;
    }

    template <class T>
    void read(std::optional<T>& pointee)
    {
        if (open_node())
            content(pointee.emplace());
        expect(tag::end);
    }

    template <class T, std::size_t N>
    void read(std::array<T, N>& fields)
    {
        for (T& field : fields)
            read(field);
    }

    template <Scalar T>
    void content(T& value)
    {
        open_scalar(sizeof value);
        if constexpr (std::is_same_v<T, bool>)
            value = m_in.byte() != 0;
        else
            value = m_in.number<T>();
    }

    void content(std::string& text) { text = m_in.take(count()); }
    /// Valid as long as the message.
    void content(std::string_view& text) { text = m_in.take(count()); }

    template <class T>
    void content(std::vector<T>& list)
    {
        const auto declared = count();
        if constexpr (Scalar<T> && !std::is_same_v<T, bool>) {
            // Bare numbers, one after another, as they lie in memory.
            const std::string_view bytes = m_in.take(std::uint64_t{declared} * sizeof(T));
            list.resize(declared);
            if (!list.empty())
                std::memcpy(list.data(), bytes.data(), bytes.size());
        } else {
            if constexpr (smallest_element<T>() > 0)
                list.reserve(room_for<T>(declared));
            for (auto left = declared; left > 0; --left) {
                if constexpr (Scalar<T>)
                    list.push_back(m_in.number<T>());
                else
                    read(list.emplace_back());
            }
        }
    }

    /// The texts are found where they lie, then taken with the bytes around them in one copy.
    void content(text_list& list)
    {
        const std::string_view rest = m_in.rest();
        const auto declared = count();
        std::vector<text_list::place> places;
        places.reserve(room_for<std::string>(declared));
        for (auto left = declared; left > 0; --left) {
            std::string_view text;
            read(text);
            places.push_back({static_cast<std::uint32_t>(text.data() - rest.data()),
                              static_cast<std::uint32_t>(text.size())});
        }
        list.assign(rest.substr(0, rest.size() - m_in.rest().size()), std::move(places));
    }

    template <class Key, class Value>
    void content(std::map<Key, Value>& map)
    {
        for (auto left = count(); left > 0; --left) {
            std::pair<Key, Value> entry;
            read(entry);
            map.insert(std::move(entry));
        }
    }

    template <class Key, class Value>
    void content(std::pair<Key, Value>& entry)
    {
        (*this)(entry.first, entry.second);
    }

    void content(Record<Reader> auto& record) { record.serialize(*this); }

    /// The fewest bytes that an element of a list can take, where a few bytes cannot stand for much
    /// memory; 0 for the rest.
    template <class T>
    static constexpr std::size_t smallest_element()
    {
        constexpr std::size_t node = 3;                                      // begin, attributes, end
        constexpr std::size_t count_node = node + 2 + sizeof(std::uint32_t); // and a scalar's tag and length
        if constexpr (Scalar<T>)
            return sizeof(T);
        else if constexpr (std::is_same_v<T, std::string>)
            return node + count_node;
        else
            return 0;
    }

    /// Room for as many as the bytes that are left can hold, and not one more.
    template <class T>
    std::size_t room_for(std::uint32_t declared) const
    {
        return std::min<std::size_t>(declared, m_in.rest().size() / smallest_element<T>());
    }

    /// False for the null pointer.
    bool open_node()
    {
        // Most nodes begin plainly; what else may come is read out of line.
        return open_plain_node() || open_unusual_node();
    }
    bool open_plain_node()
    {
        static constexpr char plain[] = {tag::begin, attribute::none};
        if (!m_in.rest().starts_with({plain, sizeof plain}))
            return false;
        m_in.take(sizeof plain);
        return true;
    }
    bool open_unusual_node();

    void open_scalar(std::size_t size)
    {
        expect(tag::scalar);
        if (length() != size) [[unlikely]]
            fail(ErrorId::bad_format);
    }

    void adopt_versions();

    void expect(char tag)
    {
        if (m_in.byte() != static_cast<std::uint8_t>(tag)) [[unlikely]]
            fail(ErrorId::bad_format);
    }

    /// Announces a length that needs four bytes.
    static constexpr std::uint8_t wide_length = 0x80;

    std::uint32_t length()
    {
        const auto first = m_in.byte();
        if (first > wide_length) [[unlikely]]
            fail(ErrorId::bad_format);
        return first == wide_length ? m_in.number<std::uint32_t>() : first;
    }

    std::uint32_t count()
    {
        std::uint32_t value = 0;
        read(value);
        return value;
    }

    Cursor m_in;
    int m_version;
};

} // namespace rpc
