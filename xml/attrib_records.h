// The records in which an element keeps its attributes. Internal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kvKalvoV9_9::XML {

struct AttribRecord {
    static constexpr std::string_view kValueStart = "=\"";
    static constexpr std::string_view kValueEnd = "\"\r";

    std::size_t Size() const { return name.size() + kValueStart.size() + value.size() + kValueEnd.size(); }

    /// A name that holds a value's start, or a value that holds a record's end, spills over the border
    /// of its record: Take would give other records back than were appended.
    bool Spills() const { return name.find(kValueStart) != name.npos || SpillsAsValue(value); }
    static bool SpillsAsValue(std::string_view value) { return value.find(kValueEnd) != value.npos; }

    void AppendTo(std::string& records) const
    {
        records.append(name).append(kValueStart).append(value).append(kValueEnd);
    }

    /// Takes the first record off `records`, unless there is no whole one.
    static std::optional<AttribRecord> Take(std::string_view& records)
    {
        const auto nameEnd = records.find(kValueStart);
        if (nameEnd == records.npos)
            return std::nullopt;
        const auto begin = nameEnd + kValueStart.size();
        const auto end = records.find(kValueEnd, begin);
        if (end == records.npos)
            return std::nullopt;

        const AttribRecord record{records.substr(0, nameEnd), records.substr(begin, end - begin)};
        records.remove_prefix(record.Size());
        return record;
    }

    std::string_view name;
    std::string_view value;
};

} // namespace kvKalvoV9_9::XML
