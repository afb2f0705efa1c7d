#include "platform/code_page.h"

#include "platform/windows/last_error.h"

namespace platform {
namespace {

static_assert(kNoTranslation == ERROR_NO_UNICODE_TRANSLATION);

UINT FileNameCodePage()
{
    return AreFileApisANSI() ? GetACP() : GetOEMCP();
}

wchar_t* Wide(std::u16string& text)
{
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    return reinterpret_cast<wchar_t*>(text.data());
}

} // namespace

bool FileNamesAreUtf8()
{
    return FileNameCodePage() == CP_UTF8;
}

std::bitset<256> FileNameLeadBytes()
{
    std::bitset<256> leads;
    CPINFO info{};
    if (!GetCPInfo(FileNameCodePage(), &info))
        return leads;
    // Pairs of first and last, up to a pair of zeros.
    for (std::size_t range = 0; range + 1 < MAX_LEADBYTES && info.LeadByte[range] != 0; range += 2)
        for (unsigned int byte = info.LeadByte[range]; byte <= info.LeadByte[range + 1]; ++byte)
            leads.set(byte);
    return leads;
}

Error FileNameToUtf16(std::string_view name, std::u16string& text)
{
    if (name.empty()) {
        text.clear();
        return kSuccess;
    }
    const UINT page = FileNameCodePage();
    const int size = static_cast<int>(name.size());
    const int length = MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, name.data(), size, nullptr, 0);
    std::u16string converted(length, u'\0');
    if (length == 0 ||
        !MultiByteToWideChar(page, MB_ERR_INVALID_CHARS, name.data(), size, Wide(converted), length))
        return LastError();
    text = std::move(converted);
    return kSuccess;
}

Error Utf16ToFileName(std::u16string_view text, std::string& name)
{
    if (text.empty()) {
        name.clear();
        return kSuccess;
    }
    const UINT page = FileNameCodePage();
    // UTF-8 has every character, and takes neither the flag nor the question.
    const bool utf8 = page == CP_UTF8;
    const DWORD flags = utf8 ? WC_ERR_INVALID_CHARS : WC_NO_BEST_FIT_CHARS;
    BOOL defaulted = FALSE;
    BOOL* const usedDefault = utf8 ? nullptr : &defaulted;
    const auto* const wide = reinterpret_cast<const wchar_t*>(text.data());
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(page, flags, wide, size, nullptr, 0, nullptr, usedDefault);
    std::string converted(length, '\0');
    if (length == 0 ||
        !WideCharToMultiByte(page, flags, wide, size, converted.data(), length, nullptr, usedDefault))
        return LastError();
    if (defaulted)
        return kNoTranslation;
    name = std::move(converted);
    return kSuccess;
}

} // namespace platform
