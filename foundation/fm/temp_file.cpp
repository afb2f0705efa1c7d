#include "foundation/fm/temp_file.h"

#include "foundation/fm/detail/path_object.h"
#include "foundation/fm/folders.h"
#include "foundation/fm/open_file.h"
#include "platform/file.h"

namespace kvKalvoV9_9::FM {
namespace {

constexpr const char* kTempPrefix = "KS";

} // namespace

KTErr CreateTempFile(KTPathType* folder, KTOpenFileType*& file, KTPathType*& path)
{
    file = GetInvalidOpenFileRef();
    path = nullptr;
    if (const KTErr error = CreateFolder(folder))
        return error;
    return Guarded(eGenericErr, [&] {
        std::string name;
        if (const auto error = platform::CreateUniqueFile(NativeText(folder), kTempPrefix, name))
            return ConvertErrorWIN(error);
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
