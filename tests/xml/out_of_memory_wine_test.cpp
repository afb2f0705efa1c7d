// Under Wine only, because the sanitizers bring an operator new of their own.
#include "tests/support/temp_folder.h"
#include "tests/xml/documents.h"

#include <cstdlib>

namespace {

constexpr std::size_t kNoLimit = SIZE_MAX;
std::size_t largestAllocation = kNoLimit;

} // namespace

void* operator new(std::size_t size)
{
    void* const block = size <= largestAllocation ? std::malloc(size) : nullptr;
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
    ~OutOfMemory() override { largestAllocation = kNoLimit; }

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
