#include "foundation/fm/temp_file.h"

#include "foundation/fm/detail/new_folders.h"
#include "foundation/fm/detail/path_object.h"
#include "foundation/fm/open_file.h"
#include "foundation/fm/path.h"
#include "platform/file.h"

namespace kvKalvoV9_9::FM {
namespace {

constexpr const char* kTempPrefix = "KS";

KTErr ConvertUniqueFileError(platform::Error error)
{
    return error == platform::kNameTooLong ? eFMPathTooLong : ConvertNameError(error);
}

} // namespace

KTErr CreateTempFile(KTPathType* folder, KTOpenFileType*& file, KTPathType*& path)
{
    file = GetInvalidOpenFileRef();
    path = nullptr;
    if (!folder)
        return eFMFileNotFound;
    return Guarded(eGenericErr, [&] {
        if (const auto error = platform::FitsUniqueFile(NativeText(folder)))
            return ConvertUniqueFileError(error);
        NewFolders folders;
        if (const KTErr error = folders.CreateToHold(folder->path))
            return error;
        std::string name;
        if (const auto error = platform::CreateUniqueFile(NativeText(folder), kTempPrefix, name))
            return ConvertUniqueFileError(error);
        // From here on the file is the caller's, and so are its folders.
        folders.Keep();
        if (const KTErr error = CreatePathRefFromString(name.c_str(), path))
            return error;
        return CreateAFile(path, eCreateOrTruncate, eReadWrite, file, kDefaultFileMode);
    });
}

KTErr CreateTempFile(KTOpenFileType*& file, KTPathType*& path)
{
    file = GetInvalidOpenFileRef();
    path = nullptr;
    const KCStPath folder(eUserDomain, eTemporaryFolder);
    return folder.GetPathRef() ? CreateTempFile(folder.GetPathRef(), file, path) : folder.GetError();
}

} // namespace kvKalvoV9_9::FM
