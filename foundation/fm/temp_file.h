#pragma once

#include "foundation/errors.h"
#include "foundation/fm/types.h"

namespace kvKalvoV9_9::FM {

/// A new, empty "KS<number>.tmp" in the folder, which is created if need be, open for reading and writing.
/// A folder of more than 246 characters leaves the name no room: eFMPathTooLong, and nothing is made.
/// The caller closes and deletes the file, and releases a path that is not null, even after a failure.
KV_API KTErr CreateTempFile(KTPathType* folder, KTOpenFileType*& file, KTPathType*& path);

/// The same in the user's temporary folder.
KV_API KTErr CreateTempFile(KTOpenFileType*& file, KTPathType*& path);

} // namespace kvKalvoV9_9::FM
