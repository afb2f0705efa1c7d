#include "foundation/fm/cut_text.h"
#include "foundation/fm/detail/path_object.h"
#include "foundation/fm/path_ref.h"
#include "platform/code_page.h"

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <vector>

namespace kvKalvoV9_9::FM {
namespace {

constexpr bool kWidePaths = std::is_same_v<fs::path::value_type, wchar_t>;

template <class MakeText>
const char* Fill(KCFixedStringBase& out, KTPathType* ref, MakeText makeText)
{
    AssignBetweenCharacters(out, ref ? Guarded(std::string(), makeText) : "");
    return out.c_str();
}

std::vector<std::string> NamesBelowRoot(const fs::path& path)
{
    std::vector<std::string> names;
    for (const fs::path& name : path.relative_path())
        if (name != ".")
            names.push_back(NativeText(name));
    return names;
}

std::string RelativeText(const fs::path& from, const fs::path& to)
{
    if (from.root_name() != to.root_name())
        return NativeText(to.generic_path());

    const auto fromNames = NamesBelowRoot(from);
    const auto toNames = NamesBelowRoot(to);
    auto [up, down] = std::ranges::mismatch(fromNames, toNames);
    std::string text;
    for (; up != fromNames.end(); ++up)
        text += "../";
    for (; down != toNames.end(); ++down)
        text += *down + (std::next(down) != toNames.end() ? "/" : "");
    return text;
}

} // namespace

const KCFixedString<15> kWindowsLongPathPrefix = R"(\\?\)";
const KCFixedString<15> kPosixLongPathPrefix = "//?/";

std::optional<fs::path> PathOf(std::string_view text)
{
    if constexpr (kWidePaths) {
        std::u16string wide;
        if (platform::FileNameToUtf16(text, wide) != platform::kSuccess)
            return std::nullopt;
        return fs::path(std::wstring(wide.begin(), wide.end()));
    } else {
        return fs::path(std::string(text));
    }
}

std::optional<std::string> TextOf(const fs::path& path)
{
    if constexpr (kWidePaths) {
        const std::wstring wide = path.wstring();
        std::string text;
        if (platform::Utf16ToFileName(std::u16string(wide.begin(), wide.end()), text) != platform::kSuccess)
            return std::nullopt;
        return text;
    } else {
        return path.string();
    }
}

std::optional<std::u16string> Utf16Of(const fs::path& path)
{
    if constexpr (kWidePaths) {
        return std::u16string(path.native().begin(), path.native().end());
    } else {
        std::u16string text;
        const std::string bytes(path.native().begin(), path.native().end());
        if (platform::FileNameToUtf16(bytes, text) != platform::kSuccess)
            return std::nullopt;
        return text;
    }
}

std::string NativeText(const fs::path& path)
{
    return TextOf(path).value();
}

KTErr ConvertNameError(platform::Error error)
{
    return error == platform::kNoTranslation ? eFMTranslateFileNameFailed : ConvertErrorWIN(error);
}

std::string NativeText(KTPathType* ref)
{
    return ref ? NativeText(ref->path) : "";
}

std::string PosixText(KTPathType* ref)
{
    std::string text = ref ? '/' + NativeText(ref->path.generic_path()) : "";
    std::erase(text, ':');
    return text;
}

const char* GetPathAsString(KTPathType* path, KCPathString& out)
{
    return path ? GetNativePathAsString(path, out) : out.c_str();
}

const char* GetNativePathAsString(KTPathType* path, KCPathString& out)
{
    return Fill(out, path, [&] { return NativeText(path); });
}

const char* GetPathAsPosixString(KTPathType* path, KCPathString& out)
{
    // The leading slash can be one character too many, and a cut text would name another file.
    return Fill(out, path, [&] {
        const std::string text = PosixText(path);
        return text.size() <= kMaxPathLength ? text : "";
    });
}

const char* GetBase(KTPathType* path, KCNameString& out)
{
    return Fill(out, path, [&] { return NativeText(path->path.stem()); });
}

const char* GetExtension(KTPathType* path, KCNameString& out)
{
    return Fill(out, path, [&] { return NativeText(path->path.extension()).erase(0, 1); });
}

const char* GetLeaf(KTPathType* path, KCNameString& out)
{
    return Fill(out, path, [&] { return NativeText(path->path.filename().generic_path()); });
}

KTErr GetRelativeDifference(KTPathType* from, KTPathType* to, KCPathString& out)
{
    out.clear();
    if (!from || !to)
        return eMemNullPointer;
    return Guarded(eGenericErr, [&] {
        const std::string text = RelativeText(from->path, to->path);
        if (text.size() > kMaxPathLength)
            return eFMPathTooLong;
        out << text;
        return eNoErr;
    });
}

KTErr UnNormalizePathString(KCPathString& text)
{
    for (const auto* prefix : {&kWindowsLongPathPrefix, &kPosixLongPathPrefix})
        if (text.begins_with(prefix->c_str()))
            text.erase(0, prefix->length());
    return eNoErr;
}

bool IsSameExtension(const char* a, const char* b)
{
    return LowerCased(KCFixedString<15>(a).c_str()) == LowerCased(KCFixedString<15>(b).c_str());
}

} // namespace kvKalvoV9_9::FM
