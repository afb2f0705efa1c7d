#include "xml/escaping.h"

#include <algorithm>
#include <optional>
#include <span>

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

constexpr bool IsUncarried(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r';
}

enum class Uncarried { Kept, Refused };

/// One pass, in which nothing that was put in is looked at again. Nothing for a text that holds a byte
/// that XML cannot carry, when such bytes are refused.
std::optional<std::string> Replaced(std::string_view text, std::span<const Replacement> table,
                                    Uncarried uncarried)
{
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const auto match = std::ranges::find_if(table, [text](const Replacement& row) {
            return text.front() == row.from.front() && text.starts_with(row.from);
        });
        if (match != table.end()) {
            result += match->to;
            text.remove_prefix(match->from.size());
        } else if (uncarried == Uncarried::Refused && IsUncarried(text.front())) {
            return std::nullopt;
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

bool ReplaceCarried(std::string& text, std::span<const Replacement> table)
{
    auto replaced = Replaced(text, table, Uncarried::Refused);
    if (replaced)
        text = std::move(*replaced);
    return replaced.has_value();
}

} // namespace

std::string InsertCDATAEntities(const std::string& text)
{
    return *Replaced(text, kFromBrackets, Uncarried::Kept);
}

std::string RemoveCDATAEntities(const std::string& text)
{
    return *Replaced(text, kToBrackets, Uncarried::Kept);
}

bool CanCarry(std::string_view text)
{
    return std::ranges::none_of(text, IsUncarried);
}

bool InsertXMLEntities(std::string& text)
{
    return ReplaceCarried(text, kToEntities);
}

bool SplitCDATATerminators(std::string& text)
{
    return ReplaceCarried(text, kToSplitTerminator);
}

} // namespace kvKalvoV9_9::XML
