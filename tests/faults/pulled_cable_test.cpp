// A cable to the rack host pulled while the console keeps ordering, and another rack host behind it
// when it is plugged in again.
#include "tests/faults/cable.h"
#include "tests/support/console/stage.h"
#include "tests/support/wait.h"

#include <atomic>
#include <thread>

namespace {

using namespace support;
using namespace testing;

// Connects the console straight to the rack host, then has the host send it the cable's port, so
// that the link under test runs through the cable. The counters are atomic because the ordering
// thread, the console's callback and the test all use them.
class PulledCable : public Stage {
protected:
    void SetUp() override
    {
        Connect();
        host.Send(Notifier::Reconnect, cable.Port(), 0, false);
        Forget();
        console.During([this](const std::string& line) {
            completed += line.starts_with("completion");
            abandoned += line == "completion 35";
        });
    }

    /// Back to back, as fast as each is taken, until the returned stop is set.
    std::jthread KeepOrdering()
    {
        // Assigning an empty jthread to the returned one requests the stop and joins, after which
        // accepted no longer changes and can be compared with completed.
        return std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested())
                accepted += rpx.SetRackName(core, 1, "Lead") == RPX_OK;
        });
    }

    Cable cable{host.Port()};
    std::atomic<int> accepted = 0, completed = 0, abandoned = 0;
};

TEST_F(PulledCable, LosesTheLinkThoughCallsKeepComingAndEndsEachAcceptedCommandOnce)
{
    // An answered command would complete with another result, and abandoned could then not equal
    // accepted.
    host.Ignore(Handler::SetRackName);
    std::jthread busyConsole = KeepOrdering();
    cable.Pull();
    console.TakeThrough("connectionStatus 0");
    busyConsole = {};
    EXPECT_TRUE(Eventually([&] { return completed == accepted; })) << completed << " of " << accepted;
    EXPECT_EQ(abandoned, accepted);

    host.AnswerAsUsual();
    cable.Restore();
    EXPECT_THAT(console.TakeThrough("connectionStatus"),
                Contains("connectionStatus 3 127.0.0.1 " + std::to_string(cable.Port()) + " 0 "));
    EXPECT_EQ(rpx.SetRackName(core, 1, "Solo"), RPX_OK);
    EXPECT_TRUE(Eventually([&] { return completed == accepted + 1; }));
    // Counting ends here, because RackName would add a completion of its own. The one expected
    // beyond accepted is that of "Solo", which was ordered outside KeepOrdering.
    console.During(nullptr);
    EXPECT_EQ(RackName(), "Solo");
    EXPECT_EQ(completed, accepted + 1) << "a command ended twice";
}

TEST_F(PulledCable, GreetsTheRackHostFoundBehindItBeforeAnyRequestReachesIt)
{
    std::jthread busyConsole = KeepOrdering();
    cable.Pull();
    console.TakeThrough("connectionStatus 0");
    // The cable's far port is fixed, so the successor has to take over the same one, and before
    // Restore dials it for the callers on hold.
    host.Vanish();
    simulator::RackHost successor("127.0.0.1", host.Port());
    cable.Restore();
    EXPECT_THAT(console.TakeThrough("connectionStatus"),
                Contains("connectionStatus 3 127.0.0.1 " + std::to_string(cable.Port()) + " 0 "));
    busyConsole = {};

    const std::vector<std::string> calls = successor.TakeCalls();
    ASSERT_THAT(calls, Not(IsEmpty()));
    EXPECT_EQ(calls.front(), "InitNotifier Front");
    EXPECT_TRUE(Eventually([&] { return completed == accepted; })) << completed << " of " << accepted;
    // Which name it is depends on whether one of the orders still reached the successor.
    EXPECT_THAT(RackName(), AnyOf("Vocals", "Lead"));
}

} // namespace
