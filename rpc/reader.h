#pragma once

#include "rpc/bytes.h"
#include "rpc/codec.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace rpc {

/// Fills newly built values from the nodes of a message. Throws Error at the first byte out of place.
/// A declared count allocates nothing: a container grows by the elements that are really there.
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
        for (auto left = count(); left > 0; --left) {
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

    /// False for the null pointer.
    bool open_node();
    void open_scalar(std::size_t size);
    void adopt_versions();
    void expect(char tag);
    std::uint32_t length();
    std::uint32_t count();

    Cursor m_in;
    int m_version;
};

} // namespace rpc
