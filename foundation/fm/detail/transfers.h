// Reads and writes for the callers that pass no count of bytes on.
#pragma once

#include "foundation/errors.h"
#include "foundation/fm/types.h"

#include <cstddef>

namespace kvKalvoV9_9::FM {

/// The file's size, or eFMFileSizeTooBig when no block could have it.
KTErr GetSizeForBlock(KTOpenFileType* ref, unsigned int& size);

/// Zeroes the bytes that the read does not reach.
KTErr ReadOrZero(KTOpenFileType* ref, void* buffer, unsigned int size);

/// A short write gives eFMWriteFailed.
KTErr WriteAll(KTOpenFileType* ref, const void* buffer, std::size_t size);

} // namespace kvKalvoV9_9::FM
