/*
 * Writes real Windows shortcuts into a folder of the test's own and follows them back to their
 * target. Create and Resolve hand plain references to the file manager and let `made` and
 * `resolved` take over what comes back, so a test can look at both the error and the path. COM has
 * to be initialised for links to be made or recognised, which the fixture sees to around each
 * test.
 */
#include "foundation/fm/links.h"
#include "tests/fm/on_disk.h"

#include <objbase.h>

namespace kvKalvoV9_9::FM {
namespace {

class Link : public OnDisk {
protected:
    Link() { CoInitialize(nullptr); }
    ~Link() override { CoUninitialize(); }

    /// Leaves in `made` what the link's reference holds afterwards.
    KTErr Create(const KCStPath& to, const KCStPath& name)
    {
        // The call may exchange this copy for the path it really wrote, so `made` takes over `ref`
        // only afterwards, and after a failure too.
        KTPathType* ref = name.CreatePathRefCopy();
        const KTErr error = CreateFileSystemLink(to.GetPathRef(), eCreateNewOnly, ref);
        made.TakeOver(ref);
        return error;
    }

    KTErr Resolve(KTErr (*resolve)(KTPathType*, KTPathType*&), const KCStPath& link)
    {
        KTPathType* ref = nullptr;
        const KTErr error = resolve(link.GetPathRef(), ref);
        resolved.TakeOver(ref);
        return error;
    }

    KCStPath made;
    KCStPath resolved;
    const KCStPath target = Written("a long name.session", "");
};

TEST_F(Link, LeadsToItsTarget)
{
    ASSERT_EQ(Create(target, KCStPath(At("."), "caf\xE9")), eNoErr);
    EXPECT_EQ(made, KCStPath(At("."), "caf\xE9.lnk"));
    EXPECT_TRUE(made.IsFileSystemLink());
    EXPECT_EQ(Resolve(ResolveWinShortcut, KCStPath(At("."), "caf\xE9")), eNoErr);
    EXPECT_EQ(resolved, target);

    // The second round starts from a path that is already the target, and must leave it as it is.
    for (int round = 0; round < 2; ++round) {
        made.ResolveFileSystemLink();
        EXPECT_EQ(made, target);
        EXPECT_TRUE(made.IsValid());
    }
}

TEST_F(Link, IsOnlyAShortcutThatEndsInLowerCaseLnk)
{
    ASSERT_EQ(Create(target, At("link.lnk")), eNoErr);
    EXPECT_EQ(made, At("link.lnk"));
    for (const KCStPath& path : {At("link"), KCStPath(At("."), "link.LNK"), At("missing.lnk"),
                                 Written("text.lnk", "text"), KCStPath()})
        EXPECT_EQ(Resolve(ResolveFileSystemLink, path), eFMIsNoAFileSystemLink);
    EXPECT_EQ(Resolve(ResolveWinShortcut, At("missing")), eFMFileNotFound);
    EXPECT_EQ(Resolve(ResolveWinShortcut, At("text")), eGenericErr);
}

TEST_F(Link, ThatWasNotWrittenIsAnError)
{
    KCStPath longest = At("x");
    // The separator and these letters bring the path to exactly kMaxPathLength, which leaves no
    // room for `.lnk`.
    longest.Append(std::string(kMaxPathLength - longest.GetPathString().length() - 1, 'x').c_str());
    EXPECT_EQ(Create(target, longest), eFMPathTooLong);
    EXPECT_EQ(Create(target, At("missing/link")), eGenericErr);
    EXPECT_EQ(Create(target, KCStPath()), eMemNullPointer);
    EXPECT_EQ(Create(KCStPath(), At("link")), eMemNullPointer);
    // The one name is the target's: no failed call left a file behind.
    EXPECT_THAT(disk.Names(), testing::SizeIs(1));
}

TEST_F(Link, NeedsCom)
{
    ASSERT_EQ(Create(target, At("link")), eNoErr);
    // Made good at the end of the test, because the destructor calls CoUninitialize once more.
    CoUninitialize();
    EXPECT_FALSE(made.IsFileSystemLink());
    EXPECT_EQ(Resolve(ResolveWinShortcut, made), eGenericErr);
    EXPECT_EQ(Create(target, At("other")), eGenericErr);
    CoInitialize(nullptr);
}

} // namespace
} // namespace kvKalvoV9_9::FM
