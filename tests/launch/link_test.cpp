// The link to a launched rack host, lost and found again while the process lives on.
#include "tests/support/launch/launch_stage.h"

namespace {

using namespace support;
using namespace testing;

using LaunchedLink = LaunchStage;

TEST_F(LaunchedLink, IsGreetedAgainWithTheConsoleTypeWhenItReturns)
{
    constexpr int kUnusedProcessId = 0x7ffffff0;
    ASSERT_NO_FATAL_FAILURE(LaunchStandIn());
    host.Send(Notifier::NotifyPraxitoneStarted, kUnusedProcessId, 0);
    Forget();

    host.Vanish();
    console.TakeThrough("connectionStatus 0");
    host.ComeBack();
    EXPECT_THAT(console.TakeThrough("connectionStatus"), ElementsAre(StartsWith("connectionStatus 3 ")));
    EXPECT_THAT(Sent(), ElementsAre("InitNotifier Desk"));

    char name[RPX_NAME_SIZE] = {};
    EXPECT_EQ(rpx.GetRackName(core, 1, name), RPX_OK);
    EXPECT_STREQ(name, "Vocals");
    EXPECT_EQ(rpx.Shutdown(core), RPX_OK);
    host.Settle();
}

TEST_F(LaunchedLink, IsLetGoAfterAFailedStart)
{
    using namespace std::chrono_literals;
    ASSERT_NO_FATAL_FAILURE(LaunchStandIn());
    host.Send(Notifier::NotifyPraxitoneStarted, 0, -2);
    EXPECT_THAT(Heard(), ElementsAre("completion 5"));

    host.Vanish();
    EXPECT_FALSE(console.IsCalledWithin(2s)) << "a ping reported the loss";
    Forget();
    host.ComeBack();
    EXPECT_FALSE(console.IsCalledWithin(2s)) << "a ping found the rack host";
    EXPECT_THAT(Sent(), IsEmpty());

    host.Send(Notifier::NotifyPraxitoneStarted, 0x7ffffff0, 0);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(Probe(), RPX_NOT_INITIALIZED);
}

} // namespace
