#include "foundation/fm/cache_path.h"

#include "foundation/fm/detail/path_object.h"
#include "foundation/fm/system_folders.h"

namespace kvKalvoV9_9::FM {

KTErr CreatePathRefToCacheFile(KTPathType* path, KTPathType*& out)
{
    if (!IsValid(path))
        return eFMIllegalPathRef;
    return Guarded(eGenericErr, [&] {
        const std::string text = PosixText(path);
        KTPathType* mirror = nullptr;
        if (const KTErr error = CreateSystemFolderPathRef(eUserDomain, eKalvoCacheFolder, mirror))
            return error;
        if (const KTErr error = CreatePathRef(mirror, text.c_str(), mirror))
            return error;
        if (out == path)
            DisposePathRef(out);
        out = mirror;
        return eNoErr;
    });
}

// The text for the debugger goes on showing which path this is the mirror of.
KCStCachePath::KCStCachePath(const KCStPath& path) : KCStPath(path)
{
    if (RefusalOf(*this))
        return;
    if (const KTErr error = CreatePathRefToCacheFile(m_ref, m_ref)) {
        // Else whoever writes the cache file would overwrite its source.
        Clear();
        SetError(error);
    }
}

KCStCachePath::KCStCachePath(const KCStCachePath&) = default;

KCStCachePath& KCStCachePath::operator=(const KCStCachePath&) = default;

KCStCachePath::~KCStCachePath() = default;

} // namespace kvKalvoV9_9::FM
