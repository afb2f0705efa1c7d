#pragma once

#include "foundation/fm/path.h"

#include <string_view>

namespace kvKalvoV9_9::FM {

/// Makes `bytes` the file's content, creating the file and its folders where they are missing. Whatever
/// fails, the power included, there is either the old file or the whole new one. A read-only file
/// stays as it is.
/// The codes are those of CreateAFile and WriteToFile, and eFMWriteFailed for a short write.
KTErr WriteFileAtomically(const KCStPath& path, std::string_view bytes);

} // namespace kvKalvoV9_9::FM
