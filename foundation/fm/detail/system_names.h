// Names that Windows does not take as they stand. Each is refused with eFMTranslateFileNameFailed
// before the system sees it, since Windows would open, or make, another object than the one named.
#pragma once

#include "foundation/errors.h"
#include "foundation/fm/detail/path_object.h"

#include <string_view>

namespace kvKalvoV9_9::FM {

/// CON, PRN, AUX, NUL, COM0 to COM9, LPT0 to LPT9 (also with the superscripts 1 to 3), CONIN$ and CONOUT$,
/// in any case, before a dot, a colon or blanks, or alone: in every folder, such a name is a device.
/// Windows sends what is written to it there, and a read of one may wait for good.
bool IsDeviceName(std::u16string_view name);

/// Refuses a path with a device's name anywhere below its root. A "\\?\" prefix does not make it a file's
/// name: no other program could open the file by its name.
KTErr RefuseDevices(const fs::path& path);

/// Refuses a folder's path with a name below its root that would not lead back to the folder once made.
/// Windows makes a folder without the blanks and dots that end its name, yet of a name that a path goes
/// on from, it removes only one final dot: "dir " would be made as "dir", and then not be found.
KTErr RefuseFolderNames(const fs::path& folder);

} // namespace kvKalvoV9_9::FM
