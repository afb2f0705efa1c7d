#include "foundation/fm/file.h"

#include "foundation/fm/detail/path_object.h"
#include "foundation/fm/detail/transfers.h"

#include <cstring>

namespace kvKalvoV9_9::FM {

KCStFile::KCStFile() = default;

KCStFile::KCStFile(const KCStPath& path, KEPermitions permission) : m_pathText(path.GetPathString())
{
    const KTErr refusal = RefusalOf(path);
    Store(refusal ? refusal : OpenFile(path.GetPathRef(), permission, m_ref));
}

KCStFile::~KCStFile()
{
    if (IsValidOpenFileRef(m_ref))
        Store(CloseFile(m_ref));
}

long KCStFile::GetCursor() const
{
    long position = 0;
    Store(GetFileCursor(m_ref, position));
    return position;
}

void KCStFile::SetCursor(long offset, KEPositionMode origin) const
{
    Store(SetFileCursor(m_ref, offset, origin));
}

unsigned long long KCStFile::GetFileSize() const
{
    unsigned long long size = 0;
    Store(GetFileSizeFromOpenFileRef(m_ref, size));
    return size;
}

bool KCStFile::IsValidSelf() const
{
    return IsValidOpenFileRef(m_ref);
}

KTErr KCStFile::base_Read(const void* buffer, unsigned long long count, unsigned long long& done) const
{
    return Store(ReadFromFile(m_ref, buffer, count, done));
}

KTErr KCStFile::base_Write(const void* buffer, unsigned long long count, unsigned long long& done) const
{
    return Store(WriteToFile(m_ref, buffer, count, done));
}

KTErr KCStFile::base_WriteFromString(const char* text) const
{
    return text ? Store(WriteAll(m_ref, text, std::strlen(text))) : GetError();
}

KTErr KCStFile::base_WriteFromString(const KCFixedStringBase& text) const
{
    return Store(WriteAll(m_ref, text.begin(), text.length()));
}

KTErr KCStFile::base_WriteFromString(const std::string& text) const
{
    return Store(WriteAll(m_ref, text.data(), text.size()));
}

KTErr KCStFile::base_WriteFromKCStMemObj(const Utils::KCStMemObj& block) const
{
    return Store(WriteAll(m_ref, block.GetPtr(), block.GetPtrSize()));
}

KTErr KCStFile::base_ReadToKCStMemObj(Utils::KCStMemObj& block) const
{
    unsigned int size = 0;
    Store(GetSizeForBlock(m_ref, size));
    if (const KTErr error = block.ResizePtr(size))
        return Store(error);
    return size == 0 ? GetError() : Store(ReadOrZero(m_ref, block.GetPtr(), size));
}

KTErr KCStFile::Store(KTErr result) const
{
    SetError(result);
    return result;
}

KTErr ReadFileToKCStMemObj(const KCStPath& path, Utils::KCStMemObj& block)
{
    const KCStFileRead file(path);
    return file.IsValid() ? file.ReadToKCStMemObj(block) : file.GetError();
}

KTErr WriteFileFromKCStMemObj(const KCStPath& path, const Utils::KCStMemObj& block)
{
    const KCStFileCreate file(path, eCreateOrTruncate, eWriteOnly, kDefaultFileMode);
    return file.IsValid() ? file.WriteFromKCStMemObj(block) : file.GetError();
}

KTErr SetFileTypeInfo(KTPathType*, const KCFileType&)
{
    return eNoErr;
}

KTErr SetFileTypeInfo(const KCStPath& path, const KCFileType& type)
{
    return SetFileTypeInfo(path.GetPathRef(), type);
}

} // namespace kvKalvoV9_9::FM
