// White space as the "C" locale knows it, whatever the host's locale is. Internal.
#pragma once

#include <string_view>

namespace kvKalvoV9_9::XML {

constexpr bool IsWhiteSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr std::string_view TrimmedAtStart(std::string_view text)
{
    while (!text.empty() && IsWhiteSpace(text.front()))
        text.remove_prefix(1);
    return text;
}

constexpr std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsWhiteSpace(text.back()))
        text.remove_suffix(1);
    return TrimmedAtStart(text);
}

} // namespace kvKalvoV9_9::XML
