// A launched rack host keeps its peers' states in the status block, and is not asked for them.
#include "platform/shared_memory.h"
#include "tests/support/launch/launch_stage.h"

#include <cstring>
#include <future>

namespace {

using namespace simulator;
using namespace support;
using namespace testing;

/// The launched process stays mute, and the stand-in that the test can watch takes its place.
class LaunchedMirrors : public LaunchStage {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LaunchStandIn());
        host.Send(Notifier::NotifyPraxitoneStarted, kUnusedProcessId, 0);
        Forget();

        ASSERT_TRUE(memory.Open("Local\\KalvoSharedSystemStatus", 568));
        Word(16) = 1;
        std::strcpy(static_cast<char*>(memory.Data()) + 20, "peer");
    }

    void TearDown() override
    {
        EXPECT_EQ(rpx.Shutdown(core), RPX_OK);
        host.Settle();
    }

    int& Word(int offset) { return static_cast<int*>(memory.Data())[offset / sizeof(int)]; }
    int& State() { return Word(84); }

    static constexpr int kUnusedProcessId = 0x7ffffff0;
    platform::SharedMemory memory;
};

TEST_F(LaunchedMirrors, FollowTheStatusBlock)
{
    EXPECT_EQ(rpx.SessionTransferComplete(core, "stranger"), RPX_WRONG_MIRROR_STATE);

    State() = kReceiving;
    EXPECT_EQ(rpx.PrepareForSessionTransfer(core, "peer", 7, "file"), RPX_OK);
    EXPECT_THAT(Heard(), ElementsAre("completion 0"));
    EXPECT_EQ(rpx.SessionTransferComplete(core, "PEER"), RPX_OK);
    EXPECT_THAT(Heard(), ElementsAre("sessionRequireSync PEER 0"));
    EXPECT_EQ(State(), kInStep);
    EXPECT_EQ(rpx.AddMirror(core, "peer", 7), RPX_OK);

    State() = kMirroring;
    EXPECT_EQ(rpx.PrepareForSessionTransfer(core, "peer", 7, "file"), RPX_OK);
    EXPECT_EQ(rpx.RemoveMirror(core, "peer"), RPX_OK);
    EXPECT_THAT(Sent(), ElementsAre("SaveSession file 0 peer 0 7", "AddMirror peer 7",
                                    "SaveSession file 0 peer 1 7", "RemoveMirror peer"));

    host.SayGoodbye();
    host.Reconnect();
    EXPECT_FALSE(folder.Has(kConfigFile));
}

TEST_F(LaunchedMirrors, AreNotReportedAsRemovedWhileTheBlockIsLocked)
{
    State() = kMirroring;
    platform::NamedMutex mutex;
    mutex.Open("Local\\KalvoSharedSystemStatusMutex");
    ASSERT_EQ(mutex.Acquire(kPatience), platform::NamedMutex::Outcome::Acquired);
    EXPECT_EQ(std::async(std::launch::async, rpx.RemoveMirror, core, "peer").get(), RPX_TIMEOUT);
    mutex.Release();
    EXPECT_THAT(Heard(), IsEmpty());
}

} // namespace
