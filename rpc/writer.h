/*
 * Encodes values in the form that Reader decodes, appending to a string that the caller owns and
 * must keep alive. For most types write() puts the tags of a node around what the matching
 * content() adds, and containers and records recurse through the same pair.
 */
#pragma once

#include "rpc/bytes.h"
#include "rpc/codec.h"
#include "rpc/text_list.h"

#include <array>
#include <map>
#include <vector>

namespace rpc {

/// Appends values to a message, one node each.
class Writer {
public:
    Writer(std::string& message, int archive_version) : m_message(message), m_version(archive_version) {}

    int version() const { return m_version; }

    void operator()(const auto&... values) { (write(values), ...); }

private:
    template <class T>
    void write(const T& value)
    {
        m_message += {tag::begin, attribute::none};
        content(value);
        m_message += tag::end;
    }

    // A pointer that is set is written just as its pointee would be. Null becomes a reference
    // without an object id, for which Reader's open_node() answers false.
    template <class T>
    void write(const T* pointer)
    {
        if (pointer)
            write(*pointer);
        else
            m_message += {tag::begin, attribute::reference, tag::end};
    }

    // An array has neither a node nor a count, so both sides have to agree on N.
    template <class T, std::size_t N>
    void write(const std::array<T, N>& fields)
    {
        for (const T& field : fields)
            write(field);
    }

    void content(Scalar auto value)
    {
        // As a node, a 32-bit number takes 9 bytes: begin, attributes, scalar tag, size 4, four
        // bytes of value, end.
        m_message += {tag::scalar, char{sizeof value}};
        m_message += bytes_of(value);
    }

    void content(std::string_view text)
    {
        // The count is a scalar node inside the text's node, so "abc" takes 2 + 9 + 3 + 1 = 15
        // bytes.
        count(text);
        m_message += text;
    }

    template <class T>
    void content(const std::vector<T>& list)
    {
        count(list);
        for (const T& element : list) {
            // Scalars lie bare, without tags: two 32-bit numbers add 8 bytes after the count.
            if constexpr (Scalar<T>)
                m_message += bytes_of(element);
            else
                write(element);
        }
    }

    void content(const text_list& list)
    {
        count(list);
        for (std::size_t index = 0; index < list.size(); ++index)
            write(list[index]);
    }

    template <class Key, class Value>
    void content(const std::map<Key, Value>& map)
    {
        count(map);
        for (const auto& entry : map)
            write(entry);
    }

    template <class Key, class Value>
    void content(const std::pair<Key, Value>& entry)
    {
        (*this)(entry.first, entry.second);
    }

    template <Record<Writer> T>
    void content(const T& record)
    {
        // serialize() is not const because it also reads; handed a Writer it changes nothing.
        const_cast<T&>(record).serialize(*this);
    }

    void count(const auto& container) { write(static_cast<std::uint32_t>(container.size())); }

    std::string& m_message;
    int m_version;
};

} // namespace rpc
