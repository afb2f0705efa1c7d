// The system's wide form of the file names' narrow ones, and back, by the rules of code_page.h.
#pragma once

#include "platform/code_page.h"

#include <string>
#include <string_view>

namespace platform {

inline Error WideName(std::string_view name, std::wstring& wide)
{
    std::u16string text;
    if (const Error error = FileNameToUtf16(name, text))
        return error;
    wide.assign(text.begin(), text.end());
    return kSuccess;
}

inline Error NarrowName(std::wstring_view wide, std::string& name)
{
    return Utf16ToFileName(std::u16string(wide.begin(), wide.end()), name);
}

} // namespace platform
