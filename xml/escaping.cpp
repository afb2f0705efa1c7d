#include "xml/escaping.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace kvKalvoV9_9::XML {
namespace {

struct Replacement {
    std::string_view from;
    std::string_view to;
};

constexpr Replacement kToEntities[] = {
    {"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&apos;"}};
constexpr Replacement kToSplitTerminator[] = {{"]]>", "]]]]><![CDATA[>"}};
constexpr Replacement kFromBrackets[] = {{"[", "&lsqb;"}, {"]", "&rsqb;"}};
constexpr Replacement kToBrackets[] = {{"&lsqb;", "["}, {"&rsqb;", "]"}};

/// One pass, in which nothing that was put in is looked at again.
std::string Replaced(std::string_view text, std::span<const Replacement> table)
{
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const auto match = std::ranges::find_if(table, [text](const Replacement& row) {
            return text.front() == row.from.front() && text.starts_with(row.from);
        });
        if (match == table.end()) {
            result += text.front();
            text.remove_prefix(1);
        } else {
            result += match->to;
            text.remove_prefix(match->from.size());
        }
    }
    return result;
}

} // namespace

std::string InsertCDATAEntities(const std::string& text)
{
    return Replaced(text, kFromBrackets);
}

std::string RemoveCDATAEntities(const std::string& text)
{
    return Replaced(text, kToBrackets);
}

void InsertXMLEntities(std::string& text)
{
    text = Replaced(text, kToEntities);
}

void SplitCDATATerminators(std::string& text)
{
    text = Replaced(text, kToSplitTerminator);
}

} // namespace kvKalvoV9_9::XML
