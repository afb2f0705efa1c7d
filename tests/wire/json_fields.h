#pragma once

#include "remotecontrol/wire_records.h"
#include "rpc/codec.h"
#include "tests/captures/captures.h"

namespace wire {

/// An archive that fills values from the elements of a JSON array, one each.
class JsonFields {
public:
    explicit JsonFields(const Json& array) : m_next(array.begin()), m_end(array.end()) {}

    /// A capture lists every field, also those that did not travel.
    static int version() { return kExtendedArchiveVersion; }

    void operator()(auto&... values) { (Take(values), ...); }

private:
    void Take(auto& value)
    {
        if (m_next == m_end)
            throw std::runtime_error("the capture has fewer fields");
        Fill(m_next++->second, value);
    }

    template <class T, std::size_t N>
    void Take(std::array<T, N>& fields)
    {
        for (T& field : fields)
            Take(field);
    }

    template <rpc::Scalar T>
    static void Fill(const Json& json, T& value)
    {
        value = json.get_value<T>();
    }

    /// The parser gives UTF-8, and each character stands for one byte.
    static void Fill(const Json& json, std::string& text)
    {
        for (auto at = json.data().begin(); at != json.data().end(); ++at) {
            const char lead = *at;
            text += lead & 0x80 ? static_cast<char>(lead << 6 | (*++at & 0x3f)) : lead;
        }
    }

    template <class T>
    static void Fill(const Json& json, std::optional<T>& pointee)
    {
        if (json.data() != "null")
            Fill(json, pointee.emplace());
    }

    template <class T>
    static void Fill(const Json& json, std::vector<T>& list)
    {
        for (const auto& element : json)
            Fill(element.second, list.emplace_back());
    }

    static void Fill(const Json& json, rpc::text_list& list)
    {
        for (const auto& element : json) {
            std::string text;
            Fill(element.second, text);
            list.push_back(text);
        }
    }

    template <class Value>
    static void Fill(const Json& json, std::map<int, Value>& map)
    {
        for (const auto& entry : json)
            Fill(entry.second.back().second, map[entry.second.front().second.get_value<int>()]);
    }

    static void Fill(const Json& json, rpc::Record<JsonFields> auto& record)
    {
        JsonFields fields(json);
        record.serialize(fields);
    }

    Json::const_iterator m_next;
    Json::const_iterator m_end;
};

} // namespace wire
