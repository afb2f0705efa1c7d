// What a path reference refers to, and the file manager's barrier against exceptions.
#pragma once

#include "foundation/detail/guarded.h"
#include "foundation/errors.h"
#include "foundation/fm/types.h"
#include "platform/error.h"

#include <boost/filesystem/exception.hpp>
#include <boost/filesystem/path.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace kvKalvoV9_9::FM {

namespace fs = boost::filesystem;

// A path of wide characters is converted here, not by the path library, whose conversion puts a
// look-alike in the place of what it cannot convert, and so names another file. Where the library holds
// bytes, as on the checking build's system, they are the file's name as they stand.

/// Nothing for bytes that form no character of the file names' code page.
std::optional<fs::path> PathOf(std::string_view text);
/// In the file names' code page; nothing where it lacks a character of the path.
std::optional<std::string> TextOf(const fs::path& path);
/// Of a path that a reference holds or is made of, whose text is known to convert.
std::string NativeText(const fs::path& path);
/// The path's characters; nothing where the file names' code page has none for its bytes.
std::optional<std::u16string> Utf16Of(const fs::path& path);

/// ConvertErrorWIN, but a name that the file names' code page cannot carry is the path's fault.
KTErr ConvertNameError(platform::Error error);

struct KTPathType {
    fs::path path;
};

class KCStPath;

/// eFMTranslateFileNameFailed for a path whose name was refused, which holds no reference: every function
/// that takes the path answers it, and so do its copies. eNoErr for any other path.
KTErr RefusalOf(const KCStPath& path);
/// Stores a query's code in the path, unless the path was refused: that reason it keeps.
void StoreUnlessRefused(const KCStPath& path, KTErr error);

/// A new reference to the path, normalised, if it is absolute, short enough and its text converts. Else
/// `out` stays.
KTErr NewPathRef(const fs::path& path, KTPathType*& out);

/// Empty for a null reference.
std::string NativeText(KTPathType* ref);
std::string PosixText(KTPathType* ref);

/// A file, not a folder, whose read-only attribute is set; false when that cannot be read. Windows
/// neither deletes nor replaces such a file, but the path library clears the attribute before it
/// deletes, and not every system refuses the rename that replaces it; so the file manager refuses.
bool IsReadOnlyFile(const fs::path& object);

/// Like Guarded, except that a refusal by the file system gives the code for its reason.
template <class Operation>
KTErr GuardedOnDisk(KTErr fallback, Operation operation) noexcept
try {
    ReadyToCatch();
    return operation();
} catch (const fs::filesystem_error& failure) {
    const KTErr error = ConvertErrorInterprocess(failure.code().value());
    return error != eNoErr ? error : eGenericErr;
} catch (...) {
    return fallback;
}

} // namespace kvKalvoV9_9::FM
