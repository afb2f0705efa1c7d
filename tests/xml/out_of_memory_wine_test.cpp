// Under Wine only, because the sanitizers bring an operator new of their own.
#include "tests/support/import_patch.h"
#include "tests/support/temp_folder.h"
#include "tests/xml/documents.h"

#include <cstdlib>
#include <thread>

namespace {

constexpr std::size_t kNoLimit = SIZE_MAX;
std::size_t largestAllocation = kNoLimit;
/// A block has been refused.
bool refused = false;

} // namespace

void* operator new(std::size_t size)
{
    void* const block = size <= largestAllocation ? std::malloc(size) : nullptr;
    refused = refused || !block;
    return block ? block : throw std::bad_alloc();
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

namespace kvKalvoV9_9::XML {
namespace {

class OutOfMemory : public testing::Test {
protected:
    OutOfMemory() { largestAllocation = document.size() / 10; }
    ~OutOfMemory() override
    {
        largestAllocation = kNoLimit;
        refused = false;
    }

    const std::string document = "<a>" + Repeated("<b/>", 50'000) + "</a>";
    CXMLElement tree = Parsed(document);
};

TEST_F(OutOfMemory, ParsingFailsWithACode)
{
    CXMLElement root;
    CXMLTreeBuilder builder(root);
    EXPECT_EQ(Feed(builder, document), -1);
    EXPECT_EQ(root.GetError(), -6006);
}

// The runtime makes a thread's record of its exceptions at its first throw, from the C library's heap,
// which has no room left when the address space has run out.
TEST_F(OutOfMemory, ParsingFailsWithACodeOnAThreadThatHasNeverThrown)
{
    using Calloc = void*(std::size_t, std::size_t);
    static Calloc* const heap = reinterpret_cast<Calloc*>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("msvcrt.dll"), "calloc")));
    static Calloc* const dryHeap = [](std::size_t count, std::size_t size) {
        return refused ? nullptr : heap(count, size);
    };
    // The first throw of a process sets up the unwinding once, and this program's thread library
    // takes memory for that without looking whether it got any. So it is done before the heap is dry.
    try {
        throw std::bad_alloc();
    } catch (const std::bad_alloc&) {
    }
    const support::ImportPatch patch(GetModuleHandleA(nullptr), "calloc", dryHeap);

    CXMLElement root;
    KTErr result = eNoErr;
    std::thread([&] {
        CXMLTreeBuilder builder(root);
        result = Feed(builder, document);
    }).join();
    EXPECT_EQ(result, -1);
    EXPECT_TRUE(refused);
}

TEST_F(OutOfMemory, NoPartOfADocumentPassesForTheWhole)
{
    const support::TempFolder folder;
    CXMLTreeBuilder builder(tree);
    EXPECT_EQ(builder.WriteToDataFork(folder.Write("f", "old").c_str()), -4009);
    EXPECT_EQ(folder.Read("f"), "old");
    EXPECT_EQ(builder.AppendToOpenFile(nullptr), -4009);

    std::string text = "old";
    builder.WriteToString(text);
    EXPECT_EQ(text, "");
}

} // namespace
} // namespace kvKalvoV9_9::XML
