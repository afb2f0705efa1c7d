// The version of a file, and of Windows.
#pragma once

#include "foundation/fm/path.h"

namespace kvKalvoV9_9::Utils {

/// The US-English "FileVersion" of a file or of a bundle's main executable; without versionNumber its
/// "FileDescription". A file without a version resource gives eMemNullPointer, and one without that
/// text eGenericErr. A failure leaves `text` as it is; a text that it cannot hold is cut where a
/// character ends.
KV_API KTErr GetVersionString(const FM::KCStPath& file, KCFixedStringBase& text, bool versionNumber);

/// The major version is 6, which Windows 7 and 8 share with Vista.
KV_API bool IsVista();
KV_API bool IsVistaOrAbove();

} // namespace kvKalvoV9_9::Utils
