#include "foundation/fm/bundles.h"
#include "tests/fm/on_disk.h"

namespace kvKalvoV9_9::FM {
namespace {

using Bundle = OnDisk;

TEST_F(Bundle, HasItsFoldersWhetherOrNotItExists)
{
    const KCStPath bundle = At("Gate.AAXplugin");
    EXPECT_TRUE(IsBundlePath(bundle));
    EXPECT_FALSE(IsExistingBundle(bundle));

    KCStPath out;
    EXPECT_EQ(GetPathToBundleResourcesFolder(bundle, out), eNoErr);
    EXPECT_EQ(out, KCStPath(bundle, "Contents/Resources"));
    EXPECT_EQ(GetPathToBundleLinux32Folder(bundle, out), eNoErr);
    EXPECT_EQ(GetPathToBundleDLLFolder(KCStPath(), out), eMemNullPointer);
    EXPECT_EQ(out, KCStPath(bundle, "Contents/Linux32"));

    KTPathType* ref = nullptr;
    EXPECT_EQ(GetPathToBundleDLLFolder(bundle.GetPathRef(), ref), eNoErr);
    EXPECT_EQ(ref, KCStPath(bundle, "Contents/Win32"));
    DisposePathRef(ref);
}

TEST_F(Bundle, LeadsToItsExecutableAndBack)
{
    const KCStPath executable = Written("Gate.2.Bundle/Contents/Win32/Gate.2.dll", "");
    KCStPath path = At("Gate.2.Bundle");
    EXPECT_EQ(GetPathToBundleMainExecutable(path, path), eNoErr);
    EXPECT_EQ(path, executable);
    EXPECT_EQ(GetPathToBundleGivenMainExecutable(path, path), eNoErr);
    EXPECT_EQ(path, At("Gate.2.Bundle"));

    disk.Write("Hollow.bundle/file", "");
    EXPECT_EQ(GetPathToBundleMainExecutable(At("Hollow.bundle"), path), eBundleExecutableNotFound);
    EXPECT_EQ(GetPathToBundleMainExecutable(Written("File.bundle", ""), path), eNotABundle);
    EXPECT_EQ(GetPathToBundleGivenMainExecutable(At("a/b/c/d.dll"), path), eNotABundle);
    EXPECT_EQ(path, At("a"));
}

TEST_F(Bundle, NamedAfterADeviceIsRefusedForItsName)
{
    KCStPath out;
    EXPECT_EQ(GetPathToBundleDLLFolder(At("Aux.bundle"), out), eFMTranslateFileNameFailed);
    EXPECT_EQ(GetPathToBundleMainExecutable(At("nul.bundle"), out), eFMTranslateFileNameFailed);
    EXPECT_EQ(GetPathToBundleGivenMainExecutable(At("com1.bundle/Contents/Win32/com1.dll"), out),
              eFMTranslateFileNameFailed);
}

} // namespace
} // namespace kvKalvoV9_9::FM
