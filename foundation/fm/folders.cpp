#include "foundation/fm/folders.h"

#include "foundation/fm/detail/new_folders.h"
#include "foundation/fm/detail/path_object.h"
#include "foundation/fm/detail/system_names.h"
#include "platform/file.h"

#include <boost/filesystem/directory.hpp>
#include <boost/filesystem/operations.hpp>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace kvKalvoV9_9::FM {
namespace {

KTErr CreateWithParents(const fs::path& folder, std::vector<fs::path>& made)
{
    if (!folder.is_absolute())
        return eFMFileNotFound;
    if (const fs::file_status status = fs::status(folder); fs::exists(status))
        return fs::is_directory(status) ? eNoErr : eFMIsNotAFolder;
    if (const KTErr error = CreateWithParents(folder.parent_path(), made))
        return error;
    // A text that ends in a separator has become "name/.", whose parent is the folder itself.
    if (folder.filename_is_dot())
        return eNoErr;
    if (!fs::create_directory(folder))
        return eFMCreateFailed;
    made.push_back(folder);
    return eNoErr;
}

// Whether the object is, or holds at any depth, a read-only file. Links to folders are not followed,
// as the recursive delete does not follow them.
bool HoldsReadOnlyFile(const fs::path& object)
{
    if (!fs::is_directory(fs::symlink_status(object)))
        return IsReadOnlyFile(object);
    return std::any_of(fs::recursive_directory_iterator(object), fs::recursive_directory_iterator(),
                       [](const fs::directory_entry& item) { return IsReadOnlyFile(item.path()); });
}

// A refused delete removes nothing. Its code is the one that Windows's refusal translates to.
template <class Refused, class Remove>
KTErr Delete(KTPathType* ref, Refused refused, Remove remove)
{
    if (!ref)
        return eMemNullPointer;
    return GuardedOnDisk(eFMDeleteFailed, [&] {
        if (refused(ref->path))
            return eFMPermissionErr;
        return remove(ref->path) ? eNoErr : eFMDeleteFailed;
    });
}

// Unlike DoesFileExist it throws when it cannot tell, so that nothing is overwritten on a guess.
bool Exists(KTPathType* ref)
{
    return ref && fs::exists(ref->path);
}

KTErr CurrentItem(const fs::directory_iterator& items, KTPathType*& item)
{
    return items == fs::directory_iterator() ? eFMEndOfFolder : NewPathRef(items->path(), item);
}

} // namespace

NewFolders::~NewFolders()
{
    for (auto folder = m_made.rbegin(); folder != m_made.rend(); ++folder) {
        boost::system::error_code ignored;
        fs::remove(*folder, ignored);
    }
}

KTErr NewFolders::Create(const fs::path& folder)
{
    return GuardedOnDisk(eFMCreateFailed, [&] {
        if (const KTErr error = RefuseFolderNames(folder.parent_path()))
            return error;
        return CreateWithParents(folder, m_made);
    });
}

KTErr NewFolders::CreateToHold(const fs::path& folder)
{
    const KTErr error = RefuseFolderNames(folder);
    return error ? error : Create(folder);
}

KTErr CreateFolder(KTPathType* folder)
{
    if (!folder)
        return eFMFileNotFound;
    NewFolders folders;
    const KTErr error = folders.Create(folder->path);
    if (error == eNoErr)
        folders.Keep();
    return error;
}

KTErr CreateFolder(const KCStPath& folder)
{
    const KTErr refusal = RefusalOf(folder);
    return refusal ? refusal : CreateFolder(folder.GetPathRef());
}

KTErr DeleteFileSystemObject(KTPathType* path)
{
    return Delete(path, IsReadOnlyFile, [](const fs::path& object) { return fs::remove(object); });
}

KTErr DeleteFileSystemObject(const KCStPath& path)
{
    const KTErr refusal = RefusalOf(path);
    return refusal ? refusal : DeleteFileSystemObject(path.GetPathRef());
}

KTErr DeleteFileSystemObjectRecursively(KTPathType* path)
{
    return Delete(path, HoldsReadOnlyFile, [](const fs::path& object) { return fs::remove_all(object) > 0; });
}

KTErr DeleteFileSystemObjectRecursively(const KCStPath& path)
{
    const KTErr refusal = RefusalOf(path);
    return refusal ? refusal : DeleteFileSystemObjectRecursively(path.GetPathRef());
}

KTErr MoveFileSystemObject(KTPathType* from, KTPathType* to)
{
    return GuardedOnDisk(eFMMoveFailed, [&] {
        if (!Exists(from))
            return eFMFileNotFound;
        if (Exists(to))
            return eFMFileAllreadyExists;
        if (!IsValid(to))
            return eFMIllegalPathRef;
        fs::rename(from->path, to->path);
        return eNoErr;
    });
}

KTErr MoveFileSystemObject(const KCStPath& from, const KCStPath& to)
{
    const KTErr refusal = RefusalOf(from) ? RefusalOf(from) : RefusalOf(to);
    return refusal ? refusal : MoveFileSystemObject(from.GetPathRef(), to.GetPathRef());
}

KTErr DuplicateFile(KTPathType* from, KTPathType* to, KECreateFlags flags)
{
    return Guarded(eGenericErr, [&] {
        if (!Exists(from))
            return eFMFileNotFound;
        if (!IsFile(from))
            return eFMIsNotAFile;
        if (flags == eCreateNewOnly && Exists(to))
            return eFMFileAllreadyExists;
        if (IsSamePath(from, to))
            return eFMSamePath;
        return ConvertErrorWIN(platform::CopyOver(NativeText(from), NativeText(to)));
    });
}

KTErr DuplicateFile(const KCStPath& from, const KCStPath& to, KECreateFlags flags)
{
    const KTErr refusal = RefusalOf(from) ? RefusalOf(from) : RefusalOf(to);
    return refusal ? refusal : DuplicateFile(from.GetPathRef(), to.GetPathRef(), flags);
}

KTErr FindFirstFolderItem(KTPathType* folder, void*& iterator, KTPathType*& item)
{
    iterator = nullptr;
    if (!IsFolder(folder))
        return eFMIsNotAFolder;
    return GuardedOnDisk(eUnknownErr, [&] {
        auto items = std::make_unique<fs::directory_iterator>(folder->path);
        const KTErr error = CurrentItem(*items, item);
        if (*items != fs::directory_iterator())
            iterator = items.release();
        return error;
    });
}

KTErr FindNextFolderItem(void*& iterator, KTPathType*& item)
{
    if (!iterator)
        return eFMEndOfFolder;
    auto& items = *static_cast<fs::directory_iterator*>(iterator);
    const KTErr error = GuardedOnDisk(eUnknownErr, [&] { return CurrentItem(++items, item); });
    // A step that fails ends the iteration too.
    if (items == fs::directory_iterator())
        DisposeFolderIterator(iterator);
    return error;
}

KTErr DisposeFolderIterator(void*& iterator)
{
    delete static_cast<fs::directory_iterator*>(std::exchange(iterator, nullptr));
    return eNoErr;
}

} // namespace kvKalvoV9_9::FM
