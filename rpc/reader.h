#pragma once

#include "rpc/bytes.h"
#include "rpc/codec.h"

#include <algorithm>
#include <array>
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
        if (!open_node())
            throw Error(ErrorId::null_pointer);
        content(value);
        expect(tag::end);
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

    template <class T>
    void content(std::vector<T>& list)
    {
        const auto declared = count();
        // Room for as many as the bytes that are left can hold, and not one more.
        if constexpr (constexpr std::size_t smallest = smallest_element<T>(); smallest > 0)
            list.reserve(std::min<std::size_t>(declared, m_in.rest().size() / smallest));
        for (auto left = declared; left > 0; --left) {
            if constexpr (Scalar<T>)
                list.push_back(m_in.number<T>());
            else
                read(list.emplace_back());
        }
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

    /// False for the null pointer.
    bool open_node()
    {
        // Most nodes begin plainly; what else may come is read out of line.
        if (m_in.rest().size() >= 2 && m_in.rest()[0] == tag::begin && m_in.rest()[1] == attribute::none) {
            m_in.take(2);
            return true;
        }
        return open_unusual_node();
    }
    bool open_unusual_node();

    void open_scalar(std::size_t size)
    {
        expect(tag::scalar);
        if (length() != size)
            throw Error(ErrorId::bad_format);
    }

    void adopt_versions();

    void expect(char tag)
    {
        if (m_in.byte() != static_cast<std::uint8_t>(tag))
            throw Error(ErrorId::bad_format);
    }

    /// Announces a length that needs four bytes.
    static constexpr std::uint8_t wide_length = 0x80;

    std::uint32_t length()
    {
        const auto first = m_in.byte();
        if (first > wide_length)
            throw Error(ErrorId::bad_format);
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
