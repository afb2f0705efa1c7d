#include "foundation/fm/detail/system_names.h"

#include <algorithm>
#include <array>

namespace kvKalvoV9_9::FM {
namespace {

constexpr std::array<std::u16string_view, 6> kDevices = {u"CON", u"PRN",    u"AUX",
                                                         u"NUL", u"CONIN$", u"CONOUT$"};
constexpr std::array<std::u16string_view, 2> kNumberedDevices = {u"COM", u"LPT"};
constexpr std::u16string_view kSuperscripts = u"\u00B9\u00B2\u00B3";

bool IsStep(const fs::path& name)
{
    return name == "." || name == "..";
}

char16_t Upper(char16_t c)
{
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

bool SameLetters(std::u16string_view text, std::u16string_view capitals)
{
    return std::ranges::equal(text, capitals, {}, Upper);
}

bool IsDeviceNumber(char16_t c)
{
    return (c >= u'0' && c <= u'9') || kSuperscripts.find(c) != kSuperscripts.npos;
}

bool IsDeviceStem(std::u16string_view stem)
{
    const auto named = [&](std::u16string_view device) { return SameLetters(stem, device); };
    const auto numbered = [&](std::u16string_view device) {
        return stem.size() == 4 && SameLetters(stem.substr(0, 3), device) && IsDeviceNumber(stem[3]);
    };
    return std::ranges::any_of(kDevices, named) || std::ranges::any_of(kNumberedDevices, numbered);
}

/// Of "aux .txt", "aux".
std::u16string_view Stem(std::u16string_view part)
{
    part = part.substr(0, part.find(u'.'));
    return part.substr(0, part.find_last_not_of(u' ') + 1);
}

} // namespace

bool IsDeviceName(std::u16string_view name)
{
    // Wine, like the device syntax "COM1:", takes a colon for the end of a name, and an alternate
    // stream's name after it for a name of its own.
    for (std::size_t start = 0; start <= name.size();) {
        const std::size_t end = std::min(name.find(u':', start), name.size());
        if (IsDeviceStem(Stem(name.substr(start, end - start))))
            return true;
        start = end + 1;
    }
    return false;
}

KTErr RefuseDevices(const fs::path& path)
{
    for (const fs::path& name : path.relative_path()) {
        const auto text = Utf16Of(name);
        if (text && !IsStep(name) && IsDeviceName(*text))
            return eFMTranslateFileNameFailed;
    }
    return eNoErr;
}

KTErr RefuseFolderNames(const fs::path& folder)
{
    for (const fs::path& name : folder.relative_path()) {
        if (IsStep(name))
            continue;
        // The one final dot that Windows takes from a name on the way may go; no other, and no blank.
        std::basic_string_view<fs::path::value_type> text = name.native();
        if (text.ends_with('.'))
            text.remove_suffix(1);
        if (text.ends_with('.') || text.ends_with(' '))
            return eFMTranslateFileNameFailed;
    }
    return eNoErr;
}

} // namespace kvKalvoV9_9::FM
