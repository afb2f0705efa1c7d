// The three public kinds of KCStFile.
#include "foundation/fm/file.h"

#include "foundation/detail/guarded.h"
#include "foundation/fm/detail/path_object.h"
#include "foundation/fm/detail/transfers.h"

namespace kvKalvoV9_9::FM {
namespace {

bool Extend(std::string& text, unsigned int n)
{
    return Guarded(false, [&] {
        text.append(n, '\0');
        return true;
    });
}

} // namespace

KCStFileRead::KCStFileRead(const KCStPath& path) : KCStFile(path, eReadOnly) {}

KCStFileRead::~KCStFileRead() = default;

KTErr KCStFileRead::Read(const void* buffer, unsigned long long count, unsigned long long& done) const
{
    return base_Read(buffer, count, done);
}

KTErr KCStFileRead::ReadToKCStMemObj(Utils::KCStMemObj& block) const
{
    return base_ReadToKCStMemObj(block);
}

KTErr KCStFileRead::ReadToStdString(std::string& text) const
{
    unsigned int size = 0;
    Store(GetSizeForBlock(m_ref, size));
    if (!Extend(text, size))
        return Store(eMemNewFailed);
    return size == 0 ? GetError() : Store(ReadOrZero(m_ref, &text[text.size() - size], size));
}

KCStFileWrite::KCStFileWrite(const KCStPath& path) : KCStFile(path, eWriteOnly) {}

KCStFileWrite::~KCStFileWrite() = default;

KTErr KCStFileWrite::Write(const void* buffer, unsigned long long count, unsigned long long& done) const
{
    return base_Write(buffer, count, done);
}

KTErr KCStFileWrite::WriteFromString(const char* text) const
{
    return base_WriteFromString(text);
}

KTErr KCStFileWrite::WriteFromString(const KCFixedStringBase& text) const
{
    return base_WriteFromString(text);
}

KTErr KCStFileWrite::WriteFromString(const std::string& text) const
{
    return base_WriteFromString(text);
}

KTErr KCStFileWrite::WriteFromKCStMemObj(const Utils::KCStMemObj& block) const
{
    return base_WriteFromKCStMemObj(block);
}

KTErr KCStFileWrite::SetFileSize(unsigned long long size) const
{
    return Store(FM::SetFileSize(m_ref, size));
}

KCStFileCreate::KCStFileCreate(const KCStPath& path, KECreateFlags flags, KEPermitions permission,
                               unsigned short mode)
{
    const KTErr refusal = RefusalOf(path);
    Store(refusal ? refusal : CreateAFile(path.GetPathRef(), flags, permission, m_ref, mode));
    m_pathText = path.GetPathString();
}

KCStFileCreate::~KCStFileCreate() = default;

KTErr KCStFileCreate::Read(const void* buffer, unsigned long long count, unsigned long long& done) const
{
    return base_Read(buffer, count, done);
}

KTErr KCStFileCreate::ReadToKCStMemObj(Utils::KCStMemObj& block) const
{
    return base_ReadToKCStMemObj(block);
}

KTErr KCStFileCreate::Write(const void* buffer, unsigned long long count, unsigned long long& done)
{
    return base_Write(buffer, count, done);
}

KTErr KCStFileCreate::Write(const void* buffer, unsigned long long count, unsigned long long& done) const
{
    return base_Write(buffer, count, done);
}

KTErr KCStFileCreate::WriteFromString(const char* text) const
{
    return base_WriteFromString(text);
}

KTErr KCStFileCreate::WriteFromString(const KCFixedStringBase& text) const
{
    return base_WriteFromString(text);
}

KTErr KCStFileCreate::WriteFromString(const std::string& text) const
{
    return base_WriteFromString(text);
}

KTErr KCStFileCreate::WriteFromKCStMemObj(const Utils::KCStMemObj& block) const
{
    return base_WriteFromKCStMemObj(block);
}

KTErr KCStFileCreate::SetFileSize(unsigned long long size) const
{
    return Store(FM::SetFileSize(m_ref, size));
}

} // namespace kvKalvoV9_9::FM
