#include "foundation/fm/path_ref.h"

#include "foundation/fm/detail/path_object.h"
#include "foundation/fm/detail/system_names.h"
#include "platform/code_page.h"
#include "platform/file.h"

#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <cstring>
#include <utility>

namespace kvKalvoV9_9::FM {
namespace {

KTErr Settle(fs::path& path)
{
    path = path.lexically_normal();
    if (!path.is_absolute())
        return eFMIncompletePath;
    if (const KTErr error = RefuseDevices(path))
        return error;
    const auto text = TextOf(path);
    if (!text)
        return eFMTranslateFileNameFailed;
    return text->size() > kMaxPathLength ? eFMPathTooLong : eNoErr;
}

} // namespace

KTErr NewPathRef(const fs::path& path, KTPathType*& out)
{
    fs::path settled = path;
    if (const KTErr error = Settle(settled))
        return error;
    out = new KTPathType{std::move(settled)};
    return eNoErr;
}

KTErr CreatePathRefFromString(const char* text, KTPathType*& out)
{
    out = nullptr;
    if (text && *text == '\0')
        return eFMPathTooShort;
    KCPathString normalized;
    if (const KTErr error = NormalizePathString(text, normalized))
        return error;
    return Guarded(eGenericErr, [&] {
        const auto path = PathOf(normalized.c_str());
        return path ? NewPathRef(*path, out) : eFMTranslateFileNameFailed;
    });
}

KTErr CreatePathRef(KTPathType* base, const char* relative, KTPathType*& out)
{
    if (!base)
        return eMemNullPointer;
    if (out != base)
        out = nullptr;
    const KTErr error = Guarded(eGenericErr, [&] {
        const auto tail = PathOf(relative ? relative : "");
        if (!tail)
            return eFMTranslateFileNameFailed;
        if (!out)
            out = new KTPathType(*base);
        out->path /= *tail;
        return Settle(out->path);
    });
    if (error != eNoErr)
        DisposePathRef(out);
    return error;
}

KTErr DisposePathRef(KTPathType*& ref)
{
    delete std::exchange(ref, nullptr);
    return eNoErr;
}

bool IsValid(KTPathType* path)
{
    return path && path->path.is_absolute();
}

bool IsSamePath(KTPathType* a, KTPathType* b)
{
    return a && b && Guarded(false, [&] { return a->path == b->path; });
}

KTErr NormalizePathString(const char* text, KCPathString& out)
{
    if (!text)
        return eMemNullPointer;
    if (std::strlen(text) > kMaxPathLength)
        return eFMPathTooLong;
    return Guarded(eGenericErr, [&] {
        const auto path = PathOf(text);
        if (!path)
            return eFMTranslateFileNameFailed;
        // Windows takes ".." by the text, as this library does, but the long form is looked up name
        // by name on the disk: of "a\missing\..\b" it finds none, though the file "a\b" exists.
        const fs::path lexical = path->lexically_normal();
        if (const KTErr error = RefuseDevices(lexical))
            return error;
        const bool steps = std::ranges::any_of(*path, [](const fs::path& name) { return name == ".."; });
        const fs::path& lookup = steps ? lexical : *path;
        std::string name = text;
        if (fs::exists(lookup))
            if (const auto error = platform::LongName(steps ? NativeText(lexical) : text, name))
                return error == platform::kNoTranslation ? eFMTranslateFileNameFailed : eFMPathTooLong;
        if (name.size() > kMaxPathLength)
            return eFMPathTooLong;
        out = name.c_str();
        return eNoErr;
    });
}

} // namespace kvKalvoV9_9::FM
