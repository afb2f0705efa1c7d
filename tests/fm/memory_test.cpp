/*
 * Checks the raw heap calls, the memory object that owns such a block, and files mapped into
 * memory as objects of the same kind. A memory object has two sizes, the bytes in use and the
 * bytes allocated, and the tests read them apart to tell which calls reserve, keep or give up
 * room. A call that fails must leave the block, its bytes and both sizes as they were.
 */
#include "foundation/heap.h"
#include "foundation/mapped_file.h"
#include "tests/fm/on_disk.h"

#include <climits>

namespace kvKalvoV9_9::Utils {
namespace {

using namespace std::string_literals;
using FM::Content;

TEST(Heap, ABlockIsResizedAndCopiedWithItsBytes)
{
    EXPECT_EQ(NewKTPtr(0), nullptr);
    void* block = NewKTPtrClear(3);
    ASSERT_EQ(ResizeKTPtr(block, 100'000), eNoErr);
    void* const before = block;
    EXPECT_EQ(ResizeKTPtr(block, UINT_MAX - 0xFFFF), eMemOutOfMemory);
    EXPECT_EQ(block, before);

    void* copy = block;
    // `copy` still points at the block here. Duplicating zero bytes sets it to null, and the block
    // stays with `block`.
    EXPECT_EQ(DuplicateKTPtr(block, 0, copy), eNoErr);
    EXPECT_EQ(copy, nullptr);
    ASSERT_EQ(DuplicateKTPtr(block, 3, copy), eNoErr);
    EXPECT_EQ(std::string(static_cast<char*>(copy), 3), "\0\0\0"s);

    DisposeKTPtr(copy);
    DisposeKTPtr(block);
    EXPECT_EQ(block, nullptr);
    // Disposing has set the pointer to null, so a second call finds nothing to free.
    DisposeKTPtr(block);
}

TEST(MemoryObject, ComparesSizesFirstAndThenUnsignedBytes)
{
    // A difference in size answers with 2 and a difference in bytes with 1. Three bytes against
    // five give -2, although 'z' is greater than 'a'.
    EXPECT_EQ(KCStMemObj::Compare({"zzz", 3}, {"aaaaa", 5}), -2);
    EXPECT_EQ(KCStMemObj::Compare({"a\x80", 2}, {"a\x10", 2}), 1);
    EXPECT_EQ(KCStMemObj::Compare({"ab", 2}, {"ab", 2}), 0);
    EXPECT_EQ(KCStMemObj::Compare(KCStMemObj(), KCStMemObj()), 0);
}

TEST(MemoryObject, OnlyAppendAndReserveGrowsBeyondTheNeed)
{
    KCStMemObj block;
    // Growth allocates twice the size needed: 3 bytes get 6, then 5 still fit, then 9 get 18.
    for (const auto& [n, allocated] : {std::pair{3u, 6u}, {2u, 6u}, {4u, 18u}}) {
        ASSERT_EQ(block.AppendAndReserve("abcd", n), eNoErr);
        EXPECT_EQ(block.GetAllocatedPtrSize(), allocated);
    }
    EXPECT_EQ(Content(block), "abcababcd");

    block.ResizePtr(2);
    // Two bytes are in use, so headroom of 16 fits the 18 allocated; 17 needs 19 and gets exactly
    // that.
    block.ReserveHeadroom(16);
    EXPECT_EQ(block.GetAllocatedPtrSize(), 18u);
    block.ReserveHeadroom(17);
    EXPECT_EQ(block.GetAllocatedPtrSize(), 19u);
    block.ResizePtrAlign(5, '.');
    // The size is already 5, so there is nothing to fill with '!'.
    block.ResizePtrAlign(5, '!');
    EXPECT_EQ(Content(block), "ab...");

    EXPECT_EQ(block.Assign(nullptr, 10), eNoErr);
    EXPECT_TRUE(block.Empty());
    EXPECT_EQ(block.GetAllocatedPtrSize(), 19u);
}

TEST(MemoryObject, TakesItsOwnBytes)
{
    KCStMemObj block("abc", 3);
    // The source is the block that grows, so its bytes must survive a move of the memory while
    // they are appended.
    block.Append(block);
    block.AppendAndReserve(block);
    EXPECT_EQ(Content(block), "abcabcabcabc");
    block.Assign(static_cast<char*>(block.GetPtr()) + 1, static_cast<char*>(block.GetPtrEnd()));
    block.TakeOver(block);
    EXPECT_EQ(Content(block), "bcabcabcabc");
}

TEST(MemoryObject, ASizeBeyond32BitsChangesNothing)
{
    KCStMemObj block("abc", 3);
    // In 32 bits 3 + (UINT_MAX - 1) wraps round to 1, which would seem to fit the block.
    EXPECT_EQ(block.Append("x", UINT_MAX - 1), eMemOutOfMemory);
    EXPECT_EQ(block.AppendAndReserve("x", UINT_MAX - 1), eMemOutOfMemory);
    EXPECT_EQ(block.ReserveHeadroom(UINT_MAX), eMemOutOfMemory);
    EXPECT_EQ(block.ResizePtrDelta(UINT_MAX), eMemOutOfMemory);
    EXPECT_EQ(Content(block), "abc");
    EXPECT_EQ(block.GetAllocatedPtrSize(), 3u);
}

TEST(MemoryObject, CopiesAreDeepAndHandingOverCopiesNothing)
{
    KCStMemObj first("abc", 3);
    KCStMemObj second = first;
    second.Memset('x');
    KCStMemObj third;
    third = second;
    second.TakeOver(first);
    EXPECT_EQ(Content(first) + '|' + Content(second) + '|' + Content(third), "|abc|xxx");

    void* const held = second.GetPtr();
    void* block = nullptr;
    unsigned int size = 0;
    second.GiveAway(block, size);
    EXPECT_EQ(block, held);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(second.GetAllocatedPtrSize(), 0u);
    DisposeKTPtr(block);
}

using MappedFile = FM::OnDisk;

TEST_F(MappedFile, WhatIsWrittenToTheBlockIsReadFromTheFile)
{
    const auto path = Written("mapped", "older and longer");
    {
        // The inner scope ends this mapping before the file is opened for reading.
        const KCStFileWriteMemObj file(path, 4);
        *static_cast<char*>(file.GetPtr()) = 'a';
    }
    const KCStFileReadMemObj one(path);
    const KCStFileReadMemObj another(path);
    EXPECT_EQ(Content(one), "a\0\0\0"s);
    EXPECT_EQ(KCStMemObj::Compare(KCStMemObj(one), another), 0);
}

TEST_F(MappedFile, WhatCannotBeMappedThrows)
{
    for (const auto& path : {At("missing"), Written("empty", ""), At("."), FM::KCStPath()})
        EXPECT_THROW(KCStFileReadMemObj{path}, KCMappingError);
    EXPECT_THROW(KCStFileWriteMemObj(At("new"), 0), KCMappingError);
    // The loop above has written `empty` as a file, so no folder can be made of that name.
    EXPECT_THROW(KCStFileWriteMemObj(At("empty/below"), 4), KCMappingError);
}

} // namespace
} // namespace kvKalvoV9_9::Utils
