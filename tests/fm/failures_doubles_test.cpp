// A heap without room and a disk without space.
#include "foundation/fm/detail/atomic_write.h"
#include "foundation/fm/file.h"
#include "foundation/heap.h"
#include "tests/doubles/file.h"
#include "tests/doubles/heap.h"
#include "tests/fm/on_disk.h"
#include "tests/support/override.h"

namespace kvKalvoV9_9::FM {
namespace {

using support::Override;
using Utils::KCStMemObj;

using FullHeap = OnDisk;
using FullDisk = OnDisk;

TEST_F(FullHeap, ABlockThatCannotGrowStaysAsItWas)
{
    const KCStMemObj longer("123456", 6);
    KCStMemObj block("abc", 3);
    const Override room(doubles::largestBlock, 5);

    EXPECT_EQ(block.Append("def", 3), eMemOutOfMemory);
    EXPECT_EQ(block.ResizePtrAlign(8, 0), eMemOutOfMemory);
    block = longer;
    const KCStFileRead file(Written("file", "123456"));
    EXPECT_EQ(ReadTheWholeFile(file.GetFileRef(), block), eMemNewFailed);
    EXPECT_EQ(file.ReadToKCStMemObj(block), eMemOutOfMemory);

    EXPECT_EQ(block.AppendAndReserve("de", 2), eNoErr);
    EXPECT_EQ(Content(block), "abcde");
}

TEST_F(FullHeap, ACopyThatGotNoBlockIsEmptyAndSafeToUse)
{
    const KCStMemObj source("123456", 6);
    const Override room(doubles::largestBlock, 5);
    void* block = nullptr;
    EXPECT_EQ(Utils::DuplicateKTPtr(source.GetPtr(), 6, block), eMemNewFailed);

    KCStMemObj copy = source;
    EXPECT_TRUE(copy.Empty());
    EXPECT_NE(KCStMemObj::Compare(copy, source), 0);
    EXPECT_EQ(copy.ReservePtr(2), eMemOutOfMemory);
    copy.Memset('x');
    EXPECT_EQ(copy.Assign("ab", 2), eNoErr);
    EXPECT_EQ(Content(copy), "ab");
}

TEST_F(FullDisk, AShortWriteIsAnErrorUnlessTheCallerIsToldTheCount)
{
    const Override space(doubles::longestWrite, 2);
    EXPECT_EQ(WriteFileFromKCStMemObj(At("file"), {"abc", 3}), eFMWriteFailed);
    const KCStFileWrite file(At("file"));
    EXPECT_EQ(file.WriteFromString("abc"), eFMWriteFailed);
    unsigned long long done = 0;
    EXPECT_EQ(file.Write("abc", 3, done), eNoErr);
    EXPECT_EQ(done, 2u);
}

TEST_F(FullDisk, AnAtomicWriteKeepsTheOldFile)
{
    const KCStPath path = Written("file", "old");
    for (bool* fault : {&doubles::diskIsFull, &doubles::flushFails}) {
        const Override failing(*fault, true);
        EXPECT_EQ(WriteFileAtomically(path, "new"), eGenericErr);
    }
    {
        const Override space(doubles::longestWrite, 2);
        EXPECT_EQ(WriteFileAtomically(path, "new"), eFMWriteFailed);
    }
    MakeReadOnly("file");
    EXPECT_EQ(WriteFileAtomically(path, "new"), eGenericErr);
    EXPECT_EQ(disk.Read("file"), "old");
    EXPECT_THAT(disk.Names(), testing::ElementsAre("file"));
}

} // namespace
} // namespace kvKalvoV9_9::FM
