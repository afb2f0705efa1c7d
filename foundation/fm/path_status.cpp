#include "foundation/fm/detail/path_object.h"
#include "foundation/fm/open_file.h"
#include "foundation/fm/path_ref.h"
#include "platform/file.h"

#include <boost/filesystem/operations.hpp>

namespace kvKalvoV9_9::FM {
namespace {

fs::file_status StatusOf(KTPathType* ref)
{
    return ref ? Guarded(fs::file_status(), [&] { return fs::status(ref->path); }) : fs::file_status();
}

} // namespace

bool DoesFileExist(KTPathType* path)
{
    return fs::exists(StatusOf(path));
}

bool IsFile(KTPathType* path)
{
    const fs::file_status status = StatusOf(path);
    return fs::exists(status) && !fs::is_directory(status);
}

bool IsFolder(KTPathType* path)
{
    return fs::is_directory(StatusOf(path));
}

bool IsSameFile(KTPathType* a, KTPathType* b)
{
    return a && b && Guarded(false, [&] { return fs::equivalent(a->path, b->path); });
}

bool IsReadOnlyFile(const fs::path& object)
{
    bool readOnly = false;
    return !fs::is_directory(fs::symlink_status(object)) &&
           platform::IsReadOnly(NativeText(object), readOnly) == platform::kSuccess && readOnly;
}

bool IsWritable(KTPathType* path)
{
    KTOpenFileType* file = nullptr;
    const bool opened = OpenFile(path, eWriteOnly, file) == eNoErr;
    CloseFile(file);
    return opened;
}

KTErr IsLocked(KTPathType* path, bool& locked)
{
    locked = false;
    if (!path)
        return eMemNullPointer;
    return GuardedOnDisk(eGenericErr, [&] {
        if (!fs::exists(path->path))
            return eFMFileNotFound;
        return ConvertErrorWIN(platform::IsReadOnly(NativeText(path), locked));
    });
}

KTErr GetFileSizeFromPathRef(KTPathType* path, unsigned long long& size)
{
    size = 0;
    if (!IsFile(path))
        return eFMIsNotAFile;
    return GuardedOnDisk(eGenericErr, [&] {
        size = fs::file_size(path->path);
        return eNoErr;
    });
}

KTErr GetFileLastWriteTimeFromPathRef(KTPathType* path, long long& time)
{
    time = 0;
    if (!path)
        return eMemNullPointer;
    return Guarded(eGenericErr, [&] {
        // Not fs::last_write_time: this compiler's time_t ends in 2038.
        std::int64_t seconds = 0;
        const auto error = platform::LastWriteTime(NativeText(path), seconds);
        time = seconds;
        return ConvertErrorWIN(error);
    });
}

} // namespace kvKalvoV9_9::FM
