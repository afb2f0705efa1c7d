// A disk that fails.
#include "foundation/fm/file.h"
#include "tests/doubles/file.h"
#include "tests/support/temp_folder.h"
#include "tests/xml/documents.h"
#include "xml/config_file.h"
#include "xml/file.h"

namespace kvKalvoV9_9::XML {
namespace {

class Failures : public testing::Test {
protected:
    // The switches of the doubles are global, so they have to be reset here or the next test would
    // start with a failing disk.
    ~Failures() override
    {
        doubles::diskIsFull = false;
        doubles::longestWrite = UINT32_MAX;
    }

    // Opens the file anew for each call. The temporary object lives to the end of the full
    // expression, so the file stays open while the document is appended.
    KTErr Append() { return builder.AppendToOpenFile(FM::KCStFileWrite(path).GetFileRef()); }

    support::TempFolder folder;
    FM::KCStPath path = folder.Write("f", "old").c_str();
    CXMLElement root{"a", "text"};
    CXMLTreeBuilder builder{root};
};

TEST_F(Failures, AFailedWriteLeavesTheOldFile)
{
    doubles::diskIsFull = true;
    EXPECT_NE(KCXMLFile(path).Write(), eNoErr);
    EXPECT_NE(builder.WriteToDataFork(path), eNoErr);
    EXPECT_EQ(folder.Read("f"), "old");
    EXPECT_THAT(folder.Names(), testing::ElementsAre("f"));
}

TEST_F(Failures, AConfigurationThatFailedToBeWrittenIsNotWrittenAgain)
{
    KCXMLConfigFile config(path);
    config.SetElementText("A", "1");
    doubles::diskIsFull = true;
    const KTErr failure = config.Write();
    EXPECT_NE(failure, eNoErr);

    doubles::diskIsFull = false;
    config.SetElementText("A", "2");
    // The object keeps its first failure and returns it again, although the disk would take the
    // file by now.
    EXPECT_EQ(config.Write(), failure);
    EXPECT_EQ(folder.Read("f"), "old");
}

TEST_F(Failures, AppendingGoesOnAfterShortWritesButDoesNotSpin)
{
    // A write that succeeds with zero bytes has to end as a failure, since trying again would
    // never finish. With five bytes at a time, the 12 bytes of the document take three writes.
    doubles::longestWrite = 0;
    EXPECT_EQ(Append(), eFMWriteFailed);
    doubles::longestWrite = 5;
    EXPECT_EQ(Append(), eNoErr);
    EXPECT_EQ(folder.Read("f"), "old<a>text</a>\n");
}

} // namespace
} // namespace kvKalvoV9_9::XML
