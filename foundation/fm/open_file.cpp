#include "foundation/fm/open_file.h"

#include "foundation/fm/detail/new_folders.h"
#include "foundation/fm/detail/path_object.h"
#include "foundation/fm/detail/transfers.h"
#include "platform/file.h"

#include <cstdint>
#include <utility>

namespace kvKalvoV9_9::FM {
namespace {

using platform::Disposition;
using platform::Origin;

// By KECreateFlags and by KEPositionMode.
constexpr Disposition kDispositions[] = {Disposition::OpenOrCreate, Disposition::CreateNew,
                                         Disposition::CreateOrTruncate};
constexpr Origin kOrigins[] = {Origin::Beginning, Origin::Current, Origin::End};

KTErr Seek(KTOpenFileType* ref, std::int64_t offset, Origin origin, std::int64_t& position)
{
    if (!IsValidOpenFileRef(ref))
        return eFMIllegalOpenFileRef;
    return ConvertErrorWIN(platform::Seek(ref, offset, origin, position));
}

KTErr Seek(KTOpenFileType* ref, std::int64_t offset, Origin origin)
{
    std::int64_t position = 0;
    return Seek(ref, offset, origin, position);
}

KTErr Open(KTPathType* path, KEPermitions permission, Disposition disposition, KTOpenFileType*& out)
{
    const bool read = permission == eReadOnly || permission == eReadWrite;
    const bool write = permission == eWriteOnly || permission == eReadWrite;
    const bool othersMayRead = disposition == Disposition::OpenExisting ? read && !write : read;

    platform::FileHandle file = nullptr;
    if (const auto error =
            platform::OpenFile(NativeText(path), {read, write, othersMayRead, disposition}, file))
        return error == platform::kFileExists ? eFMFileAllreadyExists : ConvertErrorWIN(error);
    out = static_cast<KTOpenFileType*>(file);
    // Only devices refuse this, and they have no content to overwrite.
    if (permission == eWriteOnly)
        Seek(out, 0, Origin::End);
    return eNoErr;
}

template <class Service, class Buffer>
KTErr Transfer(Service service, KTOpenFileType* ref, Buffer buffer, unsigned long long count,
               unsigned long long& done)
{
    if (!IsValidOpenFileRef(ref))
        return eFMIllegalOpenFileRef;
    std::uint32_t moved = 0;
    if (const auto error = service(ref, buffer, static_cast<std::uint32_t>(count), moved))
        return ConvertErrorWIN(error);
    done = moved;
    return eNoErr;
}

} // namespace

KTOpenFileType* GetInvalidOpenFileRef()
{
    return reinterpret_cast<KTOpenFileType*>(UINTPTR_MAX);
}

bool IsValidOpenFileRef(KTOpenFileType* ref)
{
    return ref != GetInvalidOpenFileRef();
}

KTErr OpenFile(KTPathType* path, KEPermitions permission, KTOpenFileType*& out)
{
    out = GetInvalidOpenFileRef();
    if (!path)
        return eMemNullPointer;
    return Guarded(eGenericErr, [&] { return Open(path, permission, Disposition::OpenExisting, out); });
}

KTErr CreateAFile(KTPathType* path, KECreateFlags flags, KEPermitions permission, KTOpenFileType*& out,
                  unsigned short)
{
    out = GetInvalidOpenFileRef();
    if (!path)
        return eMemNullPointer;
    return Guarded(eGenericErr, [&] {
        if (flags < eOpenOrCreate || flags > eCreateOrTruncate)
            return eGenericErr;
        NewFolders folders;
        if (const KTErr error = folders.CreateToHold(path->path.parent_path()))
            return error;
        const KTErr error = Open(path, permission, kDispositions[flags], out);
        if (error == eNoErr)
            folders.Keep();
        return error;
    });
}

KTErr CloseFile(KTOpenFileType*& ref)
{
    if (!IsValidOpenFileRef(ref))
        return eFMIllegalOpenFileRef;
    platform::CloseFile(std::exchange(ref, GetInvalidOpenFileRef()));
    return eNoErr;
}

KTErr ReadFromFile(KTOpenFileType* ref, const void* buffer, unsigned long long count,
                   unsigned long long& done)
{
    return Transfer(platform::ReadBytes, ref, const_cast<void*>(buffer), count, done);
}

KTErr WriteToFile(KTOpenFileType* ref, const void* buffer, unsigned long long count, unsigned long long& done)
{
    return Transfer(platform::WriteBytes, ref, buffer, count, done);
}

KTErr GetFileCursor(KTOpenFileType* ref, long& position)
{
    std::int64_t reached = 0;
    if (const KTErr error = Seek(ref, 0, Origin::Current, reached))
        return error;
    position = static_cast<std::int32_t>(reached);
    return eNoErr;
}

KTErr SetFileCursor(KTOpenFileType* ref, long offset, KEPositionMode origin)
{
    if (origin < eFromBeginning || origin > eFromEnd)
        return eGenericErr;
    return Seek(ref, offset, kOrigins[origin]);
}

KTErr GetFileSizeFromOpenFileRef(KTOpenFileType* ref, unsigned long long& size)
{
    if (!IsValidOpenFileRef(ref))
        return eFMIllegalOpenFileRef;
    std::uint64_t bytes = 0;
    if (const auto error = platform::FileSize(ref, bytes))
        return ConvertErrorWIN(error);
    size = bytes;
    return eNoErr;
}

KTErr SetFileSize(KTOpenFileType* ref, unsigned long long size)
{
    if (const KTErr error = Seek(ref, static_cast<std::int64_t>(size), Origin::Beginning))
        return error;
    return ConvertErrorWIN(platform::EndFileAtPosition(ref));
}

KTErr ReadTheWholeFile(KTOpenFileType* ref, Utils::KCStMemObj& block)
{
    unsigned int size = 0;
    if (const KTErr error = GetSizeForBlock(ref, size))
        return error;
    if (block.ResizePtr(size) != eNoErr || block.Empty())
        return eMemNewFailed;
    if (const KTErr error = SetFileCursor(ref, 0, eFromBeginning)) {
        block.Memset(0);
        return error;
    }
    return ReadOrZero(ref, block.GetPtr(), size);
}

} // namespace kvKalvoV9_9::FM
