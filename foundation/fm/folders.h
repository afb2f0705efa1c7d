// Creating, deleting, moving, copying and listing what is in the file system.
#pragma once

#include "foundation/fm/path.h"

namespace kvKalvoV9_9::FM {

/// With every missing parent. A folder that exists already is fine. A name on the way to it that ends in
/// a blank, or in a dot after a dot or a blank, gives eFMTranslateFileNameFailed: Windows would make the
/// folder without them, and a path that goes on through it would not find it. A failure removes the folders
/// that the call made.
KV_API KTErr CreateFolder(KTPathType* folder);
KV_API KTErr CreateFolder(const KCStPath& folder);

/// A file or an empty folder. eFMDeleteFailed when there is nothing to delete. A read-only file is
/// refused with eFMPermissionErr, and so is the recursive delete of a folder holding one, which then
/// removes nothing.
KV_API KTErr DeleteFileSystemObject(KTPathType* path);
KV_API KTErr DeleteFileSystemObject(const KCStPath& path);
KV_API KTErr DeleteFileSystemObjectRecursively(KTPathType* path);
KV_API KTErr DeleteFileSystemObjectRecursively(const KCStPath& path);

/// eFMFileAllreadyExists when there is something at `to`.
KV_API KTErr MoveFileSystemObject(KTPathType* from, KTPathType* to);
KV_API KTErr MoveFileSystemObject(const KCStPath& from, const KCStPath& to);

/// Overwrites a file at `to`, unless the flags are eCreateNewOnly.
KV_API KTErr DuplicateFile(KTPathType* from, KTPathType* to, KECreateFlags flags);
KV_API KTErr DuplicateFile(const KCStPath& from, const KCStPath& to, KECreateFlags flags);

// A folder's items, without "." and "..". Each item is a new reference. eFMEndOfFolder ends the
// iteration, which is then released and null. An item whose path is too long, or whose name the file
// names' code page cannot write (eFMTranslateFileNameFailed), gives its error and no reference, and the
// iteration goes on past it with the next call. So does an item with a device's name (path_ref.h).

KV_API KTErr FindFirstFolderItem(KTPathType* folder, void*& iterator, KTPathType*& item);
KV_API KTErr FindNextFolderItem(void*& iterator, KTPathType*& item);
KV_API KTErr DisposeFolderIterator(void*& iterator);

} // namespace kvKalvoV9_9::FM
