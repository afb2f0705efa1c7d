// Calls as bytes, by their numbers. The stand-in shares the library's declarations of the methods and
// records, so it would agree with a wrong one; these do not.
#pragma once

#include "rpc/bytes.h"
#include "tests/rpc/raw_peer.h"

#include <mutex>
#include <utility>
#include <vector>

namespace wire {

/// One argument or field.
struct Node {
    Node() = default;
    template <class Number>
    requires std::is_arithmetic_v<Number> Node(Number value)
        : content(std::string{1, sizeof value}.append(rpc::bytes_of(value)))
    {
    }
    Node(const std::string& text) : content(Node(unsigned(text.size())).Bytes() + text) {}
    Node(const char* text) : Node(std::string(text)) {}

    std::string Bytes() const { return std::string{0, 0} + content + char{2}; }

    std::string content;
};

using Nodes = std::vector<Node>;

inline Node Record(const Nodes& fields)
{
    Node record;
    for (const Node& field : fields)
        record.content += field.Bytes();
    return record;
}

inline Node List(Nodes elements)
{
    elements.insert(elements.begin(), Node(unsigned(elements.size())));
    return Record(elements);
}

inline Node Ints(const std::vector<int>& numbers)
{
    Node list = Record({unsigned(numbers.size())});
    for (const int& number : numbers)
        list.content += rpc::bytes_of(number);
    return list;
}

/// Rack values 1 to 6 are 11 to 16. With short names it is of archive version 1.
inline Node Rack(int index, const std::string& name, std::optional<Nodes> shortNames = {},
                 const std::string& extendedText = "")
{
    Node rack = Record({index, name, 11, 12, 13, 14, 15, 16, Ints({1, 2}), Ints({3}), 17, 18, true, false,
                        true, false, true});
    if (shortNames)
        rack.content += Record({List(*shortNames), extendedText}).content;
    return rack;
}

inline std::string Frame(const std::string& binding, int method, const Nodes& arguments, int version = 0,
                         bool oneWay = false)
{
    const std::string message =
        std::string{1, 6, char(binding.size())} + binding +
        std::string{0, 0, char(method), 1, char(oneWay), 0, 11, 0, 0, char(version), 0, 0, 0} +
        Record(arguments).content;
    return std::string(rpc::bytes_of(unsigned(message.size()))) + message;
}

inline std::string Order(int method, std::int64_t handle, Nodes arguments)
{
    arguments.insert(arguments.begin(), handle);
    return Frame("I_KCRPCHandler", method, arguments);
}

inline std::int64_t HandleOf(const std::string& order)
{
    return rpc::Cursor(std::string_view(order).substr(38)).number<std::int64_t>();
}

/// A connection to the library's notification server.
class Caller {
public:
    explicit Caller(int port) : m_connection(port) {}

    /// False when the library answers with an error.
    bool Call(int method, const Nodes& arguments, int archiveVersion = 0)
    {
        return m_connection.exchange(Frame("I_KCRPCNotifier", method, arguments, archiveVersion)) ==
               rpc::test::empty_result;
    }

    /// One-way: the library answers nothing, not even an error.
    void Tell(int method, const Nodes& arguments)
    {
        m_connection.send(Frame("I_KCRPCNotifier", method, arguments, 0, true));
    }

private:
    rpc::test::RawConnection m_connection;
};

} // namespace wire
