// The status block's table of mirrors, which a launched rack host reads and writes too.
#include "remotecontrol/status_block.h"
#include "tests/support/wait.h"

#include <gmock/gmock.h>

#include <cstring>
#include <future>

namespace {

class MirrorTable : public testing::Test {
protected:
    // Laid over the raw shared memory, so the order and sizes of these fields are the contract
    // with the other process. Changing one shifts everything behind it.
    struct Layout {
        int words[4];
        int count;
        struct {
            char name[64];
            int state;
        } entries[8];
        unsigned readCounter;
    };

    void SetUp() override
    {
        // The ASSERT ends the set-up before `shared` is taken from memory that did not open.
        ASSERT_TRUE(block.Open() && memory.Open("Local\\KalvoSharedSystemStatus", sizeof(Layout)));
        shared = static_cast<Layout*>(memory.Data());
    }

    int State(const std::string& peer)
    {
        // Starts at a value that no test stores, so a call that reports RPX_OK without writing a
        // state shows up.
        int state = -1;
        EXPECT_EQ(block.GetMirrorState(peer, state), RPX_OK);
        return state;
    }

    StatusBlock block;
    platform::SharedMemory memory;
    Layout* shared = nullptr;
};

TEST_F(MirrorTable, FindsAPeerWithoutRegardToCaseOrToWhatFollowsItsName)
{
    const std::string full(64, 'f');
    // Fills the entries with rubbish first, so that bytes left behind a name would be noticed.
    // After the strcpy the first name is still followed by x's behind its terminator.
    std::memset(shared->entries, 'x', sizeof shared->entries);
    std::strcpy(shared->entries[0].name, "fe80::a");
    shared->count = 1;

    EXPECT_EQ(block.SetMirrorState("FE80::A", 2), RPX_OK);
    // 67 characters for a field of 64: the name is cut and fills the field without a terminator. A
    // reader therefore must not treat it as a C string.
    EXPECT_EQ(block.SetMirrorState(full + "cut", 3), RPX_OK);
    EXPECT_EQ(block.SetMirrorState("p", 1), RPX_OK);
    EXPECT_EQ(shared->count, 3);
    EXPECT_EQ(shared->entries[0].state, 2);
    EXPECT_EQ(std::string(shared->entries[1].name, 64), full);
    EXPECT_EQ(std::string(shared->entries[2].name, 64), "p" + std::string(63, '\0'));

    EXPECT_EQ(State("fe80::A"), 2);
    EXPECT_EQ(State(full + "other"), 3);
    // 63 characters against a stored 64 is no match. An unknown peer is no error either: it reads
    // as state 0.
    EXPECT_EQ(State(full.substr(1)), 0);
    EXPECT_EQ(State("fe80::ab"), 0);
}

TEST_F(MirrorTable, HoldsEightPeersWhateverTheCountSays)
{
    // A negative count is taken as an empty table, so the eight peers fill it from the start.
    shared->count = -5;
    for (int peer = 1; peer <= 8; ++peer)
        EXPECT_EQ(block.SetMirrorState(std::to_string(peer), peer), RPX_OK);
    EXPECT_EQ(shared->count, 8);

    // Both counts are read as eight entries at most: the eighth is still found and a ninth is
    // refused.
    for (const int count : {8, INT_MAX}) {
        shared->count = count;
        EXPECT_EQ(block.SetMirrorState("9", 9), RPX_INTERNAL_ERROR);
        EXPECT_EQ(State("8"), 8);
        EXPECT_EQ(State("9"), 0);
        // This field lies where a ninth entry would begin, so a write past the table would change
        // it.
        EXPECT_EQ(shared->readCounter, 0u);
    }

    shared->count = INT_MIN;
    EXPECT_EQ(State("1"), 0);
}

TEST_F(MirrorTable, TimesOutWhileTheRackHostKeepsItLocked)
{
    platform::NamedMutex mutex;
    mutex.Open("Local\\KalvoSharedSystemStatusMutex");
    ASSERT_EQ(mutex.Acquire(support::kPatience), platform::NamedMutex::Outcome::Acquired);

    int state = 0;
    // Both calls run on other threads because a Windows mutex lets the thread that owns it in
    // again, and they would not have to wait here.
    auto set = std::async(std::launch::async, [&] { return block.SetMirrorState("peer", 2); });
    auto get = std::async(std::launch::async, [&] { return block.GetMirrorState("peer", state); });
    EXPECT_EQ(set.get(), RPX_TIMEOUT);
    EXPECT_EQ(get.get(), RPX_TIMEOUT);
    EXPECT_EQ(shared->count, 0);
    mutex.Release();
}

} // namespace
