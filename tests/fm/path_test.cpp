/*
 * Checks how a path is made from text, joined, split, compared and copied, and what it tells about
 * the disk. A path object holds either a reference or an error: a construction or join that fails
 * leaves no reference, and joining to such a path fails in turn with eFMIllegalPathRef. Expected
 * texts are built from the same temporary folder as the paths, so they hold wherever that folder
 * lies.
 */
#include "foundation/fm/file.h"
#include "foundation/mapped_file.h"
#include "tests/fm/on_disk.h"

#include <ctime>

namespace kvKalvoV9_9::FM {
namespace {

using Path = OnDisk;

TEST_F(Path, OnlyAnAbsoluteTextThatFitsMakesOne)
{
    const std::string tooLong = disk.Path(std::string(kMaxPathLength, 'x'));
    const std::pair<const char*, KTErr> cases[] = {{nullptr, eMemNullPointer},
                                                   {"", eFMPathTooShort},
                                                   {"a/b", eFMIncompletePath},
                                                   {tooLong.c_str(), eFMPathTooLong}};
    for (const auto& [text, error] : cases) {
        KTPathType* ref = nullptr;
        EXPECT_EQ(CreatePathRefFromString(text, ref), error);
        EXPECT_EQ(ref, nullptr);
    }
    // The object reports an empty text differently from CreatePathRefFromString, which calls it
    // too short.
    EXPECT_EQ(KCStPath("").GetError(), eFMIllegalPathRef);
    EXPECT_EQ(KCStPath("a/b").GetError(), eFMIncompletePath);
    // The join reports the missing base, not the error that the base itself had.
    EXPECT_EQ(KCStPath(KCStPath("a/b"), "c").GetError(), eFMIllegalPathRef);
}

TEST_F(Path, ThatWasWrittenIsFoundAtAnyLengthThatFits)
{
    // Windows's ANSI calls hold no more than MAX_PATH characters under Wine; the file manager holds more.
    for (const std::size_t length : {259u, 260u, 261u, 300u, kMaxPathLength}) {
        SCOPED_TRACE(length);
        std::string name;
        // Each turn adds 101 characters and runs only while more than 120 are missing, so at least
        // 20 are left for the file's name, and at most 120, which keeps every element well below
        // the usual limit of 255.
        while (disk.Path().size() + name.size() + 120 < length)
            name += std::string(100, 'f') + '/';
        // The 5 taken off are the separator before the name and the four characters of `.xml`.
        name += std::string(length - disk.Path().size() - name.size() - 5, 'x') + ".xml";
        const std::string text = disk.Path(name);
        ASSERT_EQ(text.size(), length);
        ASSERT_EQ(WriteFileFromKCStMemObj(text.c_str(), {"abc", 3}), eNoErr);

        const KCStPath found = text.c_str();
        EXPECT_EQ(found.GetError(), eNoErr);
        EXPECT_EQ(found.GetPathString(), text);
        EXPECT_EQ(found.GetFileSize(), 3u);
        EXPECT_EQ(Content(Utils::KCStFileReadMemObj(found)), "abc");
    }
}

TEST_F(Path, JoiningNormalises)
{
    // A leading separator does not make the second part absolute, `..` takes away an element of
    // the first part too, and a separator at the end is kept as `/.`.
    const std::pair<const char*, const char*> cases[] = {{"", "a"},           {"b", "a/b"},   {"/b", "a/b"},
                                                         {"./b//c", "a/b/c"}, {"b/..", "a"},  {"../b", "b"},
                                                         {"b/.", "a/b/."},    {"b/", "a/b/."}};
    for (const auto& [relative, joined] : cases)
        EXPECT_EQ(KCStPath(At("a"), relative).GetPathString(), disk.Path(joined)) << relative;
}

TEST_F(Path, AJoinThatDoesNotFitLeavesNoPath)
{
    KCStPath path = At("a");
    // One character is left for the separator, so the path gets exactly the greatest length
    // allowed.
    path.Append(std::string(kMaxPathLength - path.GetPathString().length() - 1, 'x').c_str());
    EXPECT_EQ(path.GetPathString().length(), kMaxPathLength);
    path.Append("y");
    EXPECT_EQ(path.GetError(), eFMPathTooLong);
    EXPECT_EQ(path.GetPathRef(), nullptr);
    // The failed join has dropped the reference, so this one fails for want of a path and no
    // longer for its length.
    path.Append("z");
    EXPECT_EQ(path.GetError(), eFMIllegalPathRef);
}

TEST_F(Path, ANameSplitsAtItsLastDot)
{
    // A dot at the start counts as the last dot and leaves an empty base, but the name `.` is not
    // split.
    const std::array<const char*, 3> cases[] = {
        {"a.tar.GZ", "a.tar", "GZ"}, {".hidden", "", "hidden"}, {"plain", "plain", ""}, {".", ".", ""}};
    for (const auto& [leaf, base, extension] : cases) {
        // The folder has a dot as well, which must not be taken for that of the leaf `plain`.
        const KCStPath path(At("x.y"), leaf);
        EXPECT_EQ(path.GetLeaf(), leaf);
        EXPECT_EQ(path.GetBase(), base);
        EXPECT_EQ(path.GetExtension(), extension);
    }
    // The two differ only in their sixteenth character: no more than the first 15 are compared.
    EXPECT_TRUE(IsSameExtension("0123456789abcdeX", "0123456789ABCDEy"));
    EXPECT_TRUE(IsSameExtension(nullptr, ""));
    EXPECT_FALSE(IsSameExtension("xml", "xm"));
}

TEST_F(Path, TheRelativeDifferenceGoesByWholeElements)
{
    // `x/ab` and `x/abc` share four characters but only the element `x`, so the way leads up once.
    // A way that only leads up ends in a separator.
    const std::array<const char*, 3> cases[] = {
        {"x/a/b", "x/c/d", "../../c/d"}, {"x/a", "x/a/c", "c"},   {"x/a/", "x/a/c", "c"},
        {"x/ab", "x/abc/d", "../abc/d"}, {"x/a/b", "x/a", "../"}, {"x", "x", ""}};
    for (const auto& [from, to, way] : cases)
        EXPECT_EQ(At(from).GetRelativeDifference(At(to)), way) << from << " to " << to;

    KCStPath deep = At("x");
    // Each level costs the path two characters but the way back three. From here to `y` it takes
    // 351 times `../` and one letter, 1054 characters, which do not fit although the path does.
    for (int depth = 0; depth < 350; ++depth)
        deep.Append("d");
    KCPathString way = "old";
    EXPECT_EQ(GetRelativeDifference(deep.GetPathRef(), At("y").GetPathRef(), way), eFMPathTooLong);
    // The old text is cleared on failure, so a caller can't mistake it for a result.
    EXPECT_EQ(way, "");
    EXPECT_EQ(GetRelativeDifference(deep.GetPathRef(), nullptr, way), eMemNullPointer);
}

TEST_F(Path, CopiesAreEqualAndIndependent)
{
    KCStPath path = At("a");
    KCStPath assigned;
    assigned = path;
    KCStPath taken;
    taken.TakeOver(path.CreatePathRefCopy());
    // Taking over the reference it already holds must not dispose of it; the same goes for the
    // assignment below.
    taken.TakeOver(taken.GetPathRef());
    path = path.GetPathRef();
    path.Append("b");
    EXPECT_EQ(assigned, At("a"));
    EXPECT_EQ(taken.GetPathRef(), At("a"));
    EXPECT_NE(path, taken);

    assigned = KCStPath();
    EXPECT_FALSE(assigned.IsValid());
    // Two paths without a reference are not equal, yet neither sorts before the other.
    EXPECT_NE(assigned, KCStPath());
}

TEST_F(Path, SortsBySignedBytes)
{
    const KCStPath accented(At("x"), "\xE9");
    // As a signed byte 0xE9 is -23 and so comes before 'a', which is 97. No path at all comes
    // before both.
    EXPECT_LT(KCStPath(), accented);
    EXPECT_LT(accented, At("x/a"));
    EXPECT_FALSE(KCStPath() < KCStPath());
}

TEST_F(Path, TellsWhatIsOnTheDisk)
{
    const KCStPath file = Written("folder/file", "12345");
    const KCStPath folder = At("folder");
    const KCStPath missing = At("missing");
    const auto answers = [](const KCStPath& path) {
        return std::array{path.IsExist(), path.IsFile(), path.IsFolder(), path.IsWritable(), path.IsLocked()};
    };
    // The order is that of the lambda: exists, is a file, is a folder, is writable, is locked. A
    // folder is neither writable nor locked.
    EXPECT_EQ(answers(file), (std::array{true, true, false, true, false}));
    EXPECT_EQ(answers(folder), (std::array{true, false, true, false, false}));
    EXPECT_THAT(answers(missing), testing::Each(false));
    EXPECT_THAT(answers(KCStPath()), testing::Each(false));
    MakeReadOnly("folder/file");
    EXPECT_TRUE(file.IsLocked());

    bool locked = true;
    EXPECT_EQ(IsLocked(missing.GetPathRef(), locked), eFMFileNotFound);
    EXPECT_TRUE(IsSameFile(folder.GetPathRef(), At("folder/.").GetPathRef()));
    // What does not exist is not the same file even as itself.
    EXPECT_FALSE(IsSameFile(missing.GetPathRef(), missing.GetPathRef()));

    EXPECT_EQ(file.GetFileSize(), 5u);
    for (const KCStPath& path : {file, folder})
        EXPECT_NEAR(path.GetFileLastWriteTime(), std::time(nullptr), 600);
    // A query that fails answers zero and leaves its error in the path, so GetError() has to be
    // asked right after it.
    EXPECT_EQ(folder.GetFileSize(), 0u);
    EXPECT_EQ(folder.GetError(), eFMIsNotAFile);
    EXPECT_EQ(missing.GetFileLastWriteTime(), 0);
    EXPECT_EQ(missing.GetError(), eFMFileNotFound);
}

TEST(PathText, LosesALongPathPrefixOnlyAtItsStart)
{
    const std::pair<const char*, const char*> cases[] = {
        {R"(\\?\C:\a)", R"(C:\a)"}, {"//?/C:/a", "C:/a"}, {R"(C:\\?\a)", R"(C:\\?\a)"}};
    for (const auto& [before, after] : cases) {
        KCPathString text = before;
        UnNormalizePathString(text);
        EXPECT_EQ(text, after);
    }
}

} // namespace
} // namespace kvKalvoV9_9::FM
