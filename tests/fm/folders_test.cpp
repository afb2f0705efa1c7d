#include "foundation/fm/folders.h"
#include "tests/fm/on_disk.h"

namespace kvKalvoV9_9::FM {
namespace {

using namespace testing;

using Folder = OnDisk;

TEST_F(Folder, IsCreatedWithItsParents)
{
    for (const char* name : {"a/b/c", "a/b/c", "d/e/"}) {
        EXPECT_EQ(CreateFolder(At(name)), eNoErr);
        EXPECT_TRUE(At(name).IsFolder()) << name;
    }
    EXPECT_EQ(CreateFolder(Written("file", "")), eFMIsNotAFolder);
    EXPECT_EQ(CreateFolder(At("file/a/b")), eFMIsNotAFolder);
    EXPECT_EQ(CreateFolder(KCStPath()), eFMFileNotFound);
}

TEST_F(Folder, OnlyARecursiveDeleteTakesWhatIsInside)
{
    disk.Write("a/b/file", "");
    EXPECT_EQ(DeleteFileSystemObject(At("a")), eFMFileNotEmpty);
    EXPECT_EQ(DeleteFileSystemObject(Written("file", "")), eNoErr);
    EXPECT_THAT(disk.Names(), ElementsAre("a"));
    EXPECT_EQ(DeleteFileSystemObjectRecursively(At("a")), eNoErr);
    EXPECT_THAT(disk.Names(), IsEmpty());

    EXPECT_EQ(DeleteFileSystemObject(At("a")), eFMDeleteFailed);
    EXPECT_EQ(DeleteFileSystemObjectRecursively(At("a")), eFMDeleteFailed);
    EXPECT_EQ(DeleteFileSystemObjectRecursively(KCStPath()), eMemNullPointer);
}

TEST_F(Folder, NoDeleteTakesAReadOnlyFile)
{
    const KCStPath locked = Written("a/b/locked", "kept");
    disk.Write("a/b/other", "");
    MakeReadOnly("a/b/locked");
    EXPECT_EQ(DeleteFileSystemObject(locked), eFMPermissionErr);
    EXPECT_EQ(DeleteFileSystemObjectRecursively(locked), eFMPermissionErr);
    EXPECT_EQ(DeleteFileSystemObjectRecursively(At("a")), eFMPermissionErr);
    EXPECT_EQ(DeleteFileSystemObject(At("a/b")), eFMFileNotEmpty);
    EXPECT_EQ(disk.Read("a/b/locked"), "kept");
    EXPECT_TRUE(disk.Has("a/b/other"));

    MakeWritable("a/b/locked");
    EXPECT_EQ(DeleteFileSystemObjectRecursively(At("a")), eNoErr);
    EXPECT_THAT(disk.Names(), IsEmpty());
}

TEST_F(Folder, AMoveNeverOverwrites)
{
    const KCStPath from = Written("from", "moved");
    const KCStPath taken = Written("taken", "kept");
    EXPECT_EQ(MoveFileSystemObject(At("missing"), taken), eFMFileNotFound);
    EXPECT_EQ(MoveFileSystemObject(from, taken), eFMFileAllreadyExists);
    EXPECT_EQ(MoveFileSystemObject(from, KCStPath()), eFMIllegalPathRef);
    EXPECT_EQ(MoveFileSystemObject(from, At("missing/to")), eFMFileNotFound);
    EXPECT_EQ(MoveFileSystemObject(from, At("to")), eNoErr);
    EXPECT_THAT(disk.Names(), ElementsAre("taken", "to"));
    EXPECT_EQ(disk.Read("taken") + disk.Read("to"), "keptmoved");
}

TEST_F(Folder, ADuplicateOverwritesUnlessItMustBeNew)
{
    const KCStPath from = Written("from", "new");
    const std::tuple<KECreateFlags, KTErr, const char*> cases[] = {
        {eOpenOrCreate, eNoErr, "new"},
        {eCreateNewOnly, eFMFileAllreadyExists, "older"},
        {eCreateOrTruncate, eNoErr, "new"}};
    for (const auto& [flags, error, content] : cases) {
        EXPECT_EQ(DuplicateFile(from, Written("to", "older"), flags), error);
        EXPECT_EQ(disk.Read("to"), content);
    }
    EXPECT_EQ(DuplicateFile(At("missing"), from, eCreateNewOnly), eFMFileNotFound);
    EXPECT_EQ(DuplicateFile(At("."), from, eCreateNewOnly), eFMIsNotAFile);
    EXPECT_EQ(DuplicateFile(from, from, eCreateOrTruncate), eFMSamePath);
    EXPECT_EQ(DuplicateFile(from, At("missing/to"), eCreateNewOnly), eFMFileNotFound);
}

TEST_F(Folder, AnIterationGivesEachItemAndReleasesItselfAtTheEnd)
{
    const KCStPath folder = At(".");
    void* iterator = &iterator;
    KTPathType* item = nullptr;
    EXPECT_EQ(FindFirstFolderItem(folder.GetPathRef(), iterator, item), eFMEndOfFolder);
    EXPECT_EQ(iterator, nullptr);
    EXPECT_EQ(FindFirstFolderItem(Written("a", "").GetPathRef(), iterator, item), eFMIsNotAFolder);

    disk.Write("b/below", "");
    std::vector<KCStPath> items;
    KTErr error = FindFirstFolderItem(folder.GetPathRef(), iterator, item);
    for (; error == eNoErr; error = FindNextFolderItem(iterator, item))
        items.emplace_back().TakeOver(item);
    EXPECT_EQ(error, eFMEndOfFolder);
    EXPECT_EQ(iterator, nullptr);
    EXPECT_THAT(items, UnorderedElementsAre(At("a"), At("b")));

    ASSERT_EQ(FindFirstFolderItem(folder.GetPathRef(), iterator, item), eNoErr);
    DisposePathRef(item);
    DisposeFolderIterator(iterator);
    EXPECT_EQ(iterator, nullptr);
}

} // namespace
} // namespace kvKalvoV9_9::FM
