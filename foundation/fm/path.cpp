// The members that need the shell are in links.cpp and system_folders.cpp.
#include "foundation/fm/path.h"

#include "foundation/fm/detail/path_object.h"

namespace kvKalvoV9_9::FM {
namespace {

template <class Text>
Text TextOf(KTPathType* ref, const char* (*get)(KTPathType*, Text&))
{
    Text text;
    get(ref, text);
    return text;
}

} // namespace

KTErr RefusalOf(const KCStPath& path)
{
    return !path.GetPathRef() && path.GetError() == eFMTranslateFileNameFailed ? eFMTranslateFileNameFailed
                                                                               : eNoErr;
}

void StoreUnlessRefused(const KCStPath& path, KTErr error)
{
    if (!RefusalOf(path))
        path.SetError(error);
}

KCStPath::KCStPath() : KUValidatable(eFMIllegalPathRef) {}

KCStPath::KCStPath(const char* text) : KCStPath()
{
    if (text && *text != '\0')
        Record(CreatePathRefFromString(text, m_ref));
}

KCStPath::KCStPath(const KCStPath& base, const char* relative)
    : KCStPath(base.IsValid() ? base.m_ref : nullptr, relative)
{
    if (const KTErr refusal = RefusalOf(base))
        SetError(refusal);
}

KCStPath::KCStPath(KTPathType* ref, const char* relative) : KCStPath()
{
    if (FM::IsValid(ref))
        Record(CreatePathRef(ref, relative, m_ref));
}

KCStPath::~KCStPath()
{
    Clear();
}

KCStPath& KCStPath::operator=(KTPathType* ref)
{
    if (!IsSamePath(m_ref, ref)) {
        Clear();
        if (ref)
            Record(CreatePathRef(ref, "", m_ref));
    }
    return *this;
}

KCStPath& KCStPath::operator=(const KCStPath& other)
{
    if (const KTErr refusal = RefusalOf(other)) {
        Clear();
        SetError(refusal);
        return *this;
    }
    return *this = other.m_ref;
}

void KCStPath::Append(const char* relative)
{
    if (m_ref)
        Record(CreatePathRef(m_ref, relative, m_ref));
    else
        StoreUnlessRefused(*this, eFMIllegalPathRef);
}

void KCStPath::Clear()
{
    TakeOver(nullptr);
}

void KCStPath::TakeOver(KTPathType* ref)
{
    if (ref != m_ref)
        DisposePathRef(m_ref);
    m_ref = ref;
    Record(FM::IsValid(ref) ? eNoErr : eFMIllegalPathRef);
}

KTPathType* KCStPath::CreatePathRefCopy() const
{
    KTPathType* copy = nullptr;
    CreatePathRef(m_ref, "", copy);
    return copy;
}

KCPathString KCStPath::GetPathString() const
{
    return TextOf(m_ref, GetPathAsString);
}

KCPathString KCStPath::GetNativePathString() const
{
    return TextOf(m_ref, GetNativePathAsString);
}

KCPathString KCStPath::GetPosixPathString() const
{
    return TextOf(m_ref, GetPathAsPosixString);
}

KCNameString KCStPath::GetBase() const
{
    return TextOf(m_ref, FM::GetBase);
}

KCNameString KCStPath::GetExtension() const
{
    return TextOf(m_ref, FM::GetExtension);
}

KCNameString KCStPath::GetLeaf() const
{
    return TextOf(m_ref, FM::GetLeaf);
}

KCPathString KCStPath::GetRelativeDifference(const KCStPath& to) const
{
    return GetRelativeDifference(to.m_ref);
}

KCPathString KCStPath::GetRelativeDifference(KTPathType* to) const
{
    KCPathString text;
    FM::GetRelativeDifference(m_ref, to, text);
    return text;
}

unsigned long long KCStPath::GetFileSize() const
{
    unsigned long long size = 0;
    StoreUnlessRefused(*this, GetFileSizeFromPathRef(m_ref, size));
    return size;
}

long long KCStPath::GetFileLastWriteTime() const
{
    long long time = 0;
    StoreUnlessRefused(*this, GetFileLastWriteTimeFromPathRef(m_ref, time));
    return time;
}

bool KCStPath::IsExist() const
{
    return IsValid() && DoesFileExist(m_ref);
}

bool KCStPath::IsFile() const
{
    return FM::IsFile(m_ref);
}

bool KCStPath::IsFolder() const
{
    return FM::IsFolder(m_ref);
}

bool KCStPath::IsWritable() const
{
    return FM::IsWritable(m_ref);
}

bool KCStPath::IsLocked() const
{
    bool locked = false;
    FM::IsLocked(m_ref, locked);
    return locked;
}

bool KCStPath::operator==(const KCStPath& other) const
{
    return IsSamePath(m_ref, other.m_ref);
}

bool KCStPath::operator==(KTPathType* other) const
{
    return IsSamePath(m_ref, other);
}

bool KCStPath::operator!=(const KCStPath& other) const
{
    return !(*this == other);
}

bool KCStPath::operator!=(KTPathType* other) const
{
    return !(*this == other);
}

bool KCStPath::IsValidSelf() const
{
    const bool valid = FM::IsValid(m_ref);
    if (!valid)
        StoreUnlessRefused(*this, eFMIllegalPathRef);
    return valid;
}

void KCStPath::Record(KTErr result)
{
    SetError(result);
    GetNativePathAsString(m_ref, m_text);
}

bool operator==(KTPathType* left, const KCStPath& right)
{
    return IsSamePath(left, right.GetPathRef());
}

bool operator<(const KCStPath& left, const KCStPath& right)
{
    return left.GetNativePathString() < right.GetNativePathString();
}

} // namespace kvKalvoV9_9::FM
