// Path texts, which are in the code page of the system's file names, in UTF-8 and back. Internal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kvKalvoV9_9::FM {

// ASCII keeps its bytes, and so does UTF-8 where the file names are UTF-8. Nothing comes of a text that
// is not of the kind it is taken for, or that holds a character which the other kind lacks: none is
// replaced by one that looks like it, which could name another file.

std::optional<std::string> PathTextToUtf8(std::string_view text);
std::optional<std::string> Utf8ToPathText(std::string_view text);

} // namespace kvKalvoV9_9::FM
