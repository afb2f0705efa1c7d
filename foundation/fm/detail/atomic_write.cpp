#include "foundation/fm/detail/atomic_write.h"

#include "foundation/fm/detail/new_folders.h"
#include "foundation/fm/detail/path_object.h"
#include "foundation/fm/detail/transfers.h"
#include "foundation/fm/folders.h"
#include "foundation/fm/open_file.h"
#include "platform/file.h"

#include <boost/filesystem/operations.hpp>

namespace kvKalvoV9_9::FM {
namespace {

constexpr const char* kDraftName = "~%%%%%%%%.tmp";

KTErr WriteAndClose(KTOpenFileType* file, std::string_view bytes)
{
    KTErr error = WriteAll(file, bytes.data(), bytes.size());
    if (error == eNoErr)
        error = ConvertErrorWIN(platform::FlushToDisk(file));
    CloseFile(file);
    return error;
}

KTErr ReplaceThroughDraft(const fs::path& target, std::string_view bytes)
{
    // Windows refuses to truncate it and to rename over it; here it is refused before a draft is written.
    if (IsReadOnlyFile(target))
        return ConvertErrorWIN(platform::kAccessDenied);

    // The folders made for the draft go again when the file is not replaced.
    NewFolders folders;
    if (const KTErr error = folders.CreateToHold(target.parent_path()))
        return error;
    // Beside the target, because only a rename within one volume is a single step.
    KTPathType draft{target.parent_path() / fs::unique_path(kDraftName)};
    KTOpenFileType* file = nullptr;
    if (const KTErr error = CreateAFile(&draft, eCreateNewOnly, eWriteOnly, file, kDefaultFileMode))
        return error;

    KTErr error = WriteAndClose(file, bytes);
    if (error == eNoErr)
        error = ConvertErrorWIN(platform::RenameOver(NativeText(draft.path), NativeText(target)));
    if (error != eNoErr)
        DeleteFileSystemObject(&draft);
    else
        folders.Keep();
    return error;
}

} // namespace

KTErr WriteFileAtomically(const KCStPath& path, std::string_view bytes)
{
    if (const KTErr refusal = RefusalOf(path))
        return refusal;
    if (!path.GetPathRef())
        return eMemNullPointer;
    return Guarded(eGenericErr, [&] { return ReplaceThroughDraft(path.GetPathRef()->path, bytes); });
}

} // namespace kvKalvoV9_9::FM
