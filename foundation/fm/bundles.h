// A bundle is a folder called "Name.bundle" or "Name.aaxplugin", with "Contents/Win32/Name.dll" inside.
#pragma once

#include "foundation/fm/path.h"

namespace kvKalvoV9_9::FM {

/// Without its dot, and without regard to case.
KV_API bool IsBundleExtension(const char* extension);

/// By the name alone.
KV_API bool IsBundlePath(KTPathType* path);
KV_API bool IsBundlePath(const KCStPath& path);
KV_API bool IsExistingBundle(KTPathType* path);
KV_API bool IsExistingBundle(const KCStPath& path);

// These only join paths; nothing has to exist. A failure leaves a KCStPath as it is.

KV_API KTErr GetPathToBundleDLLFolder(KTPathType* bundle, KTPathType*& out);
KV_API KTErr GetPathToBundleDLLFolder(const KCStPath& bundle, KCStPath& out);
KV_API KTErr GetPathToBundleResourcesFolder(KTPathType* bundle, KTPathType*& out);
KV_API KTErr GetPathToBundleResourcesFolder(const KCStPath& bundle, KCStPath& out);
KV_API KTErr GetPathToBundleLinux32Folder(KTPathType* bundle, KTPathType*& out);
KV_API KTErr GetPathToBundleLinux32Folder(const KCStPath& bundle, KCStPath& out);

/// eNotABundle unless the bundle exists. After eBundleExecutableNotFound, `out` is where it should be.
KV_API KTErr GetPathToBundleMainExecutable(const KCStPath& bundle, KCStPath& out);
/// `out` is three levels up, also when that gives eNotABundle.
KV_API KTErr GetPathToBundleGivenMainExecutable(const KCStPath& executable, KCStPath& out);

} // namespace kvKalvoV9_9::FM
