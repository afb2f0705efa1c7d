/*
 * Derives the paths inside a bundle folder from the bundle's path, and the bundle's path from that
 * of its executable. The tests by name are the base, and the existence tests add a look at the
 * disk. The folder getters work on raw references or on KCStPath objects; the latter share one
 * helper, which answers a refused path first. Finding the main executable builds on both: it wants
 * an existing bundle, takes its DLL folder and appends the file named after the bundle.
 */
#include "foundation/fm/bundles.h"

#include "foundation/fm/detail/path_object.h"

namespace kvKalvoV9_9::FM {
namespace {

constexpr const char* kDLLFolder = "Contents/Win32";
constexpr const char* kResourcesFolder = "Contents/Resources";
constexpr const char* kLinux32Folder = "Contents/Linux32";
constexpr const char* kExecutableSuffix = ".dll";
// The first step up drops the file's name, the next two Win32 and Contents:
// "A.bundle/Contents/Win32/A.dll" leads to "A.bundle".
constexpr const char* kExecutableToBundle = "../../..";

KTErr Join(const KCStPath& bundle, const char* folder, KCStPath& out)
{
    if (const KTErr refusal = RefusalOf(bundle))
        return refusal;
    // Joined into a reference of its own, so that a failure leaves `out` alone.
    KTPathType* joined = nullptr;
    if (const KTErr error = CreatePathRef(bundle.GetPathRef(), folder, joined))
        return error;
    out.TakeOver(joined);
    return eNoErr;
}

} // namespace

bool IsBundleExtension(const char* extension)
{
    return IsSameExtension(extension, "bundle") || IsSameExtension(extension, "aaxplugin");
}

bool IsBundlePath(KTPathType* path)
{
    KCNameString extension;
    return IsBundleExtension(GetExtension(path, extension));
}

bool IsBundlePath(const KCStPath& path)
{
    return IsBundlePath(path.GetPathRef());
}

bool IsExistingBundle(KTPathType* path)
{
    return IsBundlePath(path) && IsFolder(path);
}

bool IsExistingBundle(const KCStPath& path)
{
    return IsExistingBundle(path.GetPathRef());
}

KTErr GetPathToBundleDLLFolder(KTPathType* bundle, KTPathType*& out)
{
    KTPathType* folder = nullptr;
    if (const KTErr error = CreatePathRef(bundle, kDLLFolder, folder))
        return error;
    out = folder;
    return eNoErr;
}

KTErr GetPathToBundleDLLFolder(const KCStPath& bundle, KCStPath& out)
{
    return Join(bundle, kDLLFolder, out);
}

KTErr GetPathToBundleResourcesFolder(KTPathType* bundle, KTPathType*& out)
{
    return CreatePathRef(bundle, kResourcesFolder, out);
}

KTErr GetPathToBundleResourcesFolder(const KCStPath& bundle, KCStPath& out)
{
    return Join(bundle, kResourcesFolder, out);
}

KTErr GetPathToBundleLinux32Folder(KTPathType* bundle, KTPathType*& out)
{
    return CreatePathRef(bundle, kLinux32Folder, out);
}

KTErr GetPathToBundleLinux32Folder(const KCStPath& bundle, KCStPath& out)
{
    return Join(bundle, kLinux32Folder, out);
}

KTErr GetPathToBundleMainExecutable(const KCStPath& bundle, KCStPath& out)
{
    if (const KTErr refusal = RefusalOf(bundle))
        return refusal;
    // Comes after the refusal, so that a refused path gives its own code and not eNotABundle.
    if (!IsExistingBundle(bundle))
        return eNotABundle;
    // The name first, since `out` may be the bundle itself.
    KCPathString name;
    name << bundle.GetBase() << kExecutableSuffix;
    if (const KTErr error = GetPathToBundleDLLFolder(bundle, out))
        return error;
    out.Append(name.c_str());
    return out.IsFile() ? eNoErr : eBundleExecutableNotFound;
}

KTErr GetPathToBundleGivenMainExecutable(const KCStPath& executable, KCStPath& out)
{
    if (const KTErr refusal = RefusalOf(executable))
        return refusal;
    out = executable;
    out.Append(kExecutableToBundle);
    // Judged by the name alone, so the bundle need not exist on disk.
    return IsBundlePath(out) ? eNoErr : eNotABundle;
}

} // namespace kvKalvoV9_9::FM
