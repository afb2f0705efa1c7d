#pragma once

#include "foundation/fm/path_ref.h"
#include "foundation/validatable.h"

namespace kvKalvoV9_9::FM {

/// Owns a path reference; the members do what the functions of path_ref.h do. Without a path the error
/// is eFMIllegalPathRef, but for a text refused for its name: that stays eFMTranslateFileNameFailed, in
/// copies and joins too, and every function that takes the path answers it. Const members write the
/// error too, so one thread uses an object at a time.
class KV_API KCStPath : public KUValidatable {
public:
    KCStPath();
    KCStPath(const char* text);
    /// Also the copy constructor. A base that is not IsValid() gives no path.
    KCStPath(const KCStPath& base, const char* relative = "");
    /// The reference stays the caller's.
    KCStPath(KTPathType* ref, const char* relative);
    KCStPath(KEFoldersDomain domain, KESystemFolders folder);
    ~KCStPath() override;

    /// Copies the reference. The same path changes nothing, not even the error.
    KCStPath& operator=(KTPathType* ref);
    KCStPath& operator=(const KCStPath& other);

    /// A failure leaves no path.
    void Append(const char* relative);
    void Clear();
    void TakeOver(KTPathType* ref);
    /// A path that is no link stays as it is.
    void ResolveFileSystemLink();

    KV_INLINE_API KTPathType* GetPathRef() const { return m_ref; }
    /// The caller owns the copy. Null after a failure.
    KTPathType* CreatePathRefCopy() const;

    KCPathString GetPathString() const;
    KCPathString GetNativePathString() const;
    KCPathString GetPosixPathString() const;
    KCNameString GetBase() const;
    KCNameString GetExtension() const;
    KCNameString GetLeaf() const;
    KCPathString GetRelativeDifference(const KCStPath& to) const;
    KCPathString GetRelativeDifference(KTPathType* to) const;

    // These two store their result, so that a failure gives 0 and makes the object invalid.
    unsigned long long GetFileSize() const;
    long long GetFileLastWriteTime() const;

    bool IsExist() const;
    bool IsFile() const;
    bool IsFolder() const;
    bool IsWritable() const;
    bool IsLocked() const;
    bool IsFileSystemLink() const;

    bool operator==(const KCStPath& other) const;
    bool operator==(KTPathType* other) const;
    bool operator!=(const KCStPath& other) const;
    bool operator!=(KTPathType* other) const;

protected:
    bool IsValidSelf() const override;

    KTPathType* m_ref = nullptr;
    /// For the debugger, which cannot look into the reference.
    KCPathString m_text;

private:
    void Record(KTErr result);
};

KV_API bool operator==(KTPathType* left, const KCStPath& right);

/// By the native texts, as signed bytes.
KV_API bool operator<(const KCStPath& left, const KCStPath& right);

} // namespace kvKalvoV9_9::FM
