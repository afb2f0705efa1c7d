// File-system links, which on Windows are shortcut files. The calling thread must have initialised COM:
// without it every operation gives eGenericErr, and nothing is a link.
#pragma once

#include "foundation/fm/path.h"

namespace kvKalvoV9_9::FM {

KV_API extern const KCNameString kShortcutExtension;

/// It has the extension "lnk", in lower case, and can be resolved.
KV_API bool IsWinShortcut(KTPathType* path);
KV_API bool IsFileSystemLink(KTPathType* path);

/// A new reference to the target. The shortcut's ".lnk" may be left out.
KV_API KTErr ResolveWinShortcut(KTPathType* shortcut, KTPathType*& target);
/// The same, but eFMIsNoAFileSystemLink for all that IsFileSystemLink denies.
KV_API KTErr ResolveFileSystemLink(KTPathType* link, KTPathType*& target);

/// Writes a shortcut at `link`, over any file that is there: the flags are not used. A `link` that does
/// not end in ".lnk" is released and replaced by one that does, or by null if there can be none.
KV_API KTErr CreateFileSystemLink(KTPathType* target, KECreateFlags flags, KTPathType*& link);

} // namespace kvKalvoV9_9::FM
