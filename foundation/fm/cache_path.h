// A path's mirror in the user's cache folder: that of "D:\work\a.xml" is "...\Caches\D\work\a.xml".
#pragma once

#include "foundation/fm/path.h"

namespace kvKalvoV9_9::FM {

/// `out` may hold `path`, which is then released and replaced. A failure leaves `out` as it is.
KV_API KTErr CreatePathRefToCacheFile(KTPathType* path, KTPathType*& out);

class KV_API KCStCachePath : public KCStPath {
public:
    /// The mirror of the path. A failure leaves no path.
    explicit KCStCachePath(const KCStPath& path);
    /// The same mirror, not the mirror's mirror.
    KCStCachePath(const KCStCachePath& other);
    KCStCachePath& operator=(const KCStCachePath& other);
    ~KCStCachePath() override;
};

} // namespace kvKalvoV9_9::FM
