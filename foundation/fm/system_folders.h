#pragma once

#include "foundation/fm/path.h"

namespace kvKalvoV9_9::FM {

/// eFMNoSuchSystemFolder where the domain has no such folder, and `out` is null after every failure.
/// The Kalvo folders need not exist yet.
KV_API KTErr CreateSystemFolderPathRef(KEFoldersDomain domain, KESystemFolders folder, KTPathType*& out);

// The enumerator's name, or a text that says there is none. Never null.

KV_API const char* KEFoldersDomainName(KEFoldersDomain domain);
KV_API const char* KESystemFoldersName(KESystemFolders folder);

/// The name is the key of one of Kalvo's installation folders, with regard to case.
KV_API bool IsValidIndicator(const char* name);

} // namespace kvKalvoV9_9::FM
