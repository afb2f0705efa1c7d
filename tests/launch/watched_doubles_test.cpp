// The launched program may only start the rack host; the process that reports its start is the one watched.
#include "tests/doubles/process.h"
#include "tests/support/launch/launch_stage.h"

namespace {

using namespace std::chrono_literals;
using namespace support;
using namespace testing;

using Watched = LaunchStage;

TEST_F(Watched, IsTheProcessThatReportsItsStartNotTheOneLaunched)
{
    ASSERT_NO_FATAL_FAILURE(LaunchStandIn());
    const std::uint32_t reporter = doubles::BeginProcess();
    host.Send(Notifier::NotifyPraxitoneStarted, reporter, 0);
    ASSERT_THAT(console.TakeThrough("completion"), ElementsAre("completion 0"));

    rackHost.Cue("crash");
    EXPECT_FALSE(console.IsCalledWithin(400ms)) << "the launched process has ended";
    EXPECT_EQ(Probe(), RPX_OK);

    doubles::EndProcess(reporter, EXIT_FAILURE);
    EXPECT_THAT(console.TakeThrough("crashRecovery"), Contains("crashRecovery 1 -1"));
    EXPECT_TRUE(Eventually([&] { return rackHost.Launches() == 2; }));
}

} // namespace
