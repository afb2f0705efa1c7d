// Open-file references. Given the invalid reference, every function answers eFMIllegalOpenFileRef.
#pragma once

#include "foundation/errors.h"
#include "foundation/fm/types.h"
#include "foundation/memory_object.h"

namespace kvKalvoV9_9::FM {

/// All bits set; not null.
KV_API KTOpenFileType* GetInvalidOpenFileRef();
KV_API bool IsValidOpenFileRef(KTOpenFileType* ref);

// A file opened eWriteOnly starts at its end. After a failure `out` is the invalid reference.

/// An existing file. Others may read it meanwhile only with eReadOnly.
KV_API KTErr OpenFile(KTPathType* path, KEPermitions permission, KTOpenFileType*& out);
/// Creates missing parent folders too, as CreateFolder does, and removes them again if the file is refused.
/// Others may read the file meanwhile if the permission reads.
KV_API KTErr CreateAFile(KTPathType* path, KECreateFlags flags, KEPermitions permission, KTOpenFileType*& out,
                         unsigned short mode);
/// Leaves the invalid reference behind.
KV_API KTErr CloseFile(KTOpenFileType*& ref);

// One transfer, of at most the low 32 bits of `count`. Fewer bytes, even none, are no error: see `done`.

/// Writes to `buffer`, for all its type says.
KV_API KTErr ReadFromFile(KTOpenFileType* ref, const void* buffer, unsigned long long count,
                          unsigned long long& done);
KV_API KTErr WriteToFile(KTOpenFileType* ref, const void* buffer, unsigned long long count,
                         unsigned long long& done);

/// The position's low 32 bits.
KV_API KTErr GetFileCursor(KTOpenFileType* ref, long& position);
KV_API KTErr SetFileCursor(KTOpenFileType* ref, long offset, KEPositionMode origin);

KV_API KTErr GetFileSizeFromOpenFileRef(KTOpenFileType* ref, unsigned long long& size);
/// Leaves the position at the new end.
KV_API KTErr SetFileSize(KTOpenFileType* ref, unsigned long long size);

/// From the beginning, wherever the position is. An empty file gives eMemNewFailed, like a full heap;
/// one of 4 GiB or more gives eFMFileSizeTooBig.
KV_API KTErr ReadTheWholeFile(KTOpenFileType* ref, Utils::KCStMemObj& block);

} // namespace kvKalvoV9_9::FM
