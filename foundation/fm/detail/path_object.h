// What a path reference refers to, and the file manager's barrier against exceptions.
#pragma once

#include "foundation/detail/guarded.h"
#include "foundation/errors.h"
#include "foundation/fm/types.h"

#include <boost/filesystem/exception.hpp>
#include <boost/filesystem/path.hpp>

#include <string>

namespace kvKalvoV9_9::FM {

namespace fs = boost::filesystem;

struct KTPathType {
    fs::path path;
};

/// A new reference to the path, normalised, if it is absolute and short enough. Else `out` stays.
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
