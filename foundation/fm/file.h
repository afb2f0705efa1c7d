// Files that are open for the life of an object. Every member that touches the file stores its
// result as the object's error.
#pragma once

#include "foundation/fm/open_file.h"
#include "foundation/fm/path.h"
#include "foundation/four_cc.h"

#include <string>

namespace kvKalvoV9_9::FM {

class KV_API KCStFile : public KUValidatable {
public:
    KCStFile(const KCStFile&) = delete;
    KCStFile& operator=(const KCStFile&) = delete;
    ~KCStFile() override;

    KV_INLINE_API KTOpenFileType* GetFileRef() const { return m_ref; }
    /// 0 after a failure.
    long GetCursor() const;
    void SetCursor(long offset, KEPositionMode origin) const;
    /// 0 after a failure.
    unsigned long long GetFileSize() const;

protected:
    KCStFile();
    KCStFile(const KCStPath& path, KEPermitions permission);

    bool IsValidSelf() const override;

    KTErr base_Read(const void* buffer, unsigned long long count, unsigned long long& done) const;
    KTErr base_Write(const void* buffer, unsigned long long count, unsigned long long& done) const;

    // These write no terminator. A short write gives eFMWriteFailed.

    /// A null text changes nothing, not even the error.
    KTErr base_WriteFromString(const char* text) const;
    KTErr base_WriteFromString(const KCFixedStringBase& text) const;
    KTErr base_WriteFromString(const std::string& text) const;
    KTErr base_WriteFromKCStMemObj(const Utils::KCStMemObj& block) const;

    /// The block gets the file's size and is read from the current position; the rest of it is zero.
    KTErr base_ReadToKCStMemObj(Utils::KCStMemObj& block) const;

    KTErr Store(KTErr result) const;

    KTOpenFileType* m_ref = GetInvalidOpenFileRef();
    KCPathString m_pathText;
};

/// An existing file, for reading.
class KV_API KCStFileRead : public KCStFile {
public:
    explicit KCStFileRead(const KCStPath& path);
    ~KCStFileRead() override;

    KTErr Read(const void* buffer, unsigned long long count, unsigned long long& done) const;
    KTErr ReadToKCStMemObj(Utils::KCStMemObj& block) const;
    /// Appends what ReadToKCStMemObj would give.
    KTErr ReadToStdString(std::string& text) const;
};

/// An existing file, for appending.
class KV_API KCStFileWrite : public KCStFile {
public:
    explicit KCStFileWrite(const KCStPath& path);
    ~KCStFileWrite() override;

    KTErr Write(const void* buffer, unsigned long long count, unsigned long long& done) const;
    KTErr WriteFromString(const char* text) const;
    KTErr WriteFromString(const KCFixedStringBase& text) const;
    KTErr WriteFromString(const std::string& text) const;
    KTErr WriteFromKCStMemObj(const Utils::KCStMemObj& block) const;
    KTErr SetFileSize(unsigned long long size) const;
};

/// A file opened by CreateAFile.
class KV_API KCStFileCreate : public KCStFile {
public:
    KCStFileCreate(const KCStPath& path, KECreateFlags flags, KEPermitions permission, unsigned short mode);
    ~KCStFileCreate() override;

    KTErr Read(const void* buffer, unsigned long long count, unsigned long long& done) const;
    KTErr ReadToKCStMemObj(Utils::KCStMemObj& block) const;

    KTErr Write(const void* buffer, unsigned long long count, unsigned long long& done);
    KTErr Write(const void* buffer, unsigned long long count, unsigned long long& done) const;
    KTErr WriteFromString(const char* text) const;
    KTErr WriteFromString(const KCFixedStringBase& text) const;
    KTErr WriteFromString(const std::string& text) const;
    KTErr WriteFromKCStMemObj(const Utils::KCStMemObj& block) const;
    KTErr SetFileSize(unsigned long long size) const;
};

KV_API KTErr ReadFileToKCStMemObj(const KCStPath& path, Utils::KCStMemObj& block);
/// Creates or truncates the file.
KV_API KTErr WriteFileFromKCStMemObj(const KCStPath& path, const Utils::KCStMemObj& block);

/// What other file systems record about a file's type. Windows records none of it.
struct KCFileType {
    KCFourCC type;
    KCFourCC creator;
};

KV_API KTErr SetFileTypeInfo(KTPathType* path, const KCFileType& type);
KV_API KTErr SetFileTypeInfo(const KCStPath& path, const KCFileType& type);

} // namespace kvKalvoV9_9::FM
