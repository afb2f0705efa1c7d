// Shutdown and release, and a host that calls in from its callbacks.
#include "tests/api/wire.h"
#include "tests/support/console/stage.h"
#include "tests/support/network.h"

#include <atomic>

namespace {

using namespace std::chrono_literals;
using namespace support;
using namespace testing;
using Clock = std::chrono::steady_clock;

using Ending = ConnectedStage;

TEST_F(Ending, ShutdownTakesEffectWithAnyCompletionButARefusal)
{
    // The refusal leaves the core at work: the calls below are still accepted.
    host.CompleteWith(Handler::ShutdownPraxitone, simulator::kShutdownRefused);
    EXPECT_EQ(rpx.Shutdown(core), RPX_OK);
    EXPECT_THAT(Heard(), ElementsAre("completion 31"));

    host.Ignore(Handler::ShutdownPraxitone);
    Forget();
    EXPECT_EQ(rpx.Shutdown(core), RPX_OK);
    // While the order is unanswered the core takes further commands.
    EXPECT_EQ(rpx.ShowPlugin(core), RPX_OK);
    // Takes the lines that have come so far, so that the last expectation sees the shutdown's
    // completion alone.
    Heard();

    // By the time the callback runs the shutdown must already be in force, although the completion
    // carries an error.
    console.During([&](auto&) { EXPECT_EQ(rpx.ShowPlugin(core), RPX_NOT_INITIALIZED); });
    host.Send(Notifier::UpdateStatus, host.Await(Handler::ShutdownPraxitone).handle, simulator::kDone,
              simulator::kBadArgument);
    EXPECT_THAT(Heard(), ElementsAre("completion 3"));
}

// The results in order: BUSY inside the completion of GetViewMode, which is not over yet, then OK
// from the progress. Each loss of the link gives LINK_DOWN twice, for the completion of the
// waiting command and for the report, and each return gives OK.
TEST_F(Ending, ACallbackOnAnyThreadMayCallInButNotRelease)
{
    host.Ignore(Handler::ShowPlugin);
    std::vector<int> results;
    console.During([&](const std::string& line) {
        EXPECT_EQ(rpx.Release(core), RPX_RELEASE_REFUSED) << line;
        if (!line.ends_with("Status 0"))
            results.push_back(rpx.ShowPlugin(core));
    });

    int mode = 0;
    EXPECT_EQ(rpx.GetViewMode(core, &mode), RPX_OK);
    host.Send(Notifier::NotifyProgress, 1);
    host.SayGoodbye();
    host.Reconnect();
    host.Vanish();
    // Waits for the report of the loss before the rack host comes back, so that the two do not run
    // into one another.
    console.TakeThrough(LinkReport(RPX_DISCONNECTED));
    host.ComeBack();
    console.TakeThrough(LinkReport(RPX_CONNECTED_AFTER_NETWORK_FAILURE));
    // The command that each report let in ends with the link that it went out on, before the next.
    EXPECT_THAT(results, ElementsAre(RPX_BUSY, RPX_OK, RPX_LINK_DOWN, RPX_LINK_DOWN, RPX_OK, RPX_LINK_DOWN,
                                     RPX_LINK_DOWN, RPX_OK));
}

TEST_F(Ending, ACallbackThatWaitsForTheHostsLockDeadlocksNothing)
{
    Event entered, unlocked;
    // Stands for a host whose callback needs a lock that its main thread holds while calling in.
    console.During([&](const std::string& line) {
        if (line.starts_with("connectionStatus")) {
            entered.Set();
            unlocked.Wait();
        }
    });
    // This call returns only when the callback does, so it runs in the background. Its own
    // connection keeps the usual one free to answer GetViewMode.
    auto report =
        rpc::test::in_background([&] { host.Dial()->call(Notifier::Reconnect, host.Port(), 0, false); });
    ASSERT_TRUE(entered.Wait());

    int mode = 0;
    EXPECT_EQ(rpx.GetViewMode(core, &mode), RPX_OK);
    // The callback is still running on another thread, so the release is refused. It must leave
    // the core whole, which the next call checks.
    EXPECT_EQ(Release(), RPX_RELEASE_REFUSED);
    EXPECT_EQ(rpx.GetViewMode(core, &mode), RPX_OK);
    EXPECT_THAT(Heard(), ElementsAre("completion 0", "completion 0"));

    unlocked.Set();
    EXPECT_EQ(Release(), RPX_OK);
}

TEST_F(Ending, NoCallbackOutlivesAReleaseInAStormOfNews)
{
    host.Ignore(Handler::ShowPlugin);
    EXPECT_EQ(rpx.ShowPlugin(core), RPX_OK);

    // Set once Release() has returned. A callback that still runs after that finds it true and
    // fails the test.
    std::atomic<bool> released = false;
    console.During([&](auto&) { EXPECT_FALSE(released); });
    const auto storm = [&](auto method, auto... arguments) {
        // Copies the method and its arguments, because the thread goes on after storm() has
        // returned. The loop has no end of its own: it stops when a call throws because the
        // console is gone.
        return rpc::test::in_background([=, this] {
            for (const auto rackHost = host.Dial();;)
                rackHost->call(method, arguments...);
        });
    };
    // The first goodbye ends the command, and its progress with it, but not the rack host's own.
    const std::future<std::optional<rpc::ErrorId>> storms[] = {
        storm(Notifier::UpdateStatus, host.Await(Handler::ShowPlugin).handle, int{simulator::kInProgress}, 1),
        storm(Notifier::NotifyProgress, 1),
        storm(Notifier::Reconnect, host.Port(), 0, false),
        storm(Notifier::DisconnectFromPX),
    };
    // Hears both kinds of news twice before releasing, so that the storm is well under way.
    for (const char* news : {"progress", "connectionStatus", "progress", "connectionStatus"})
        console.TakeThrough(news);
    EXPECT_EQ(Release(), RPX_OK);
    released = true;
}

TEST_F(Ending, ReleaseEndsTheCommandsThatWaitBeforeItReturns)
{
    host.Ignore(Handler::ShowPlugin);
    host.Ignore(Handler::ShowRackByStartingChannelIndex);
    for (const int result : {rpx.ShowPlugin(core), rpx.ShowRack(core, 1), rpx.ShowPlugin(core)})
        EXPECT_EQ(result, RPX_OK);
    // Progress for the middle command ends none of the three.
    host.Send(Notifier::UpdateStatus, host.Await(Handler::ShowRackByStartingChannelIndex).handle,
              simulator::kInProgress, 40);
    EXPECT_THAT(Heard(), ElementsAre("progress 40"));

    // The callbacks need the handle as it was before Release().
    const RPX_HANDLE released = core;
    const auto releasing = std::this_thread::get_id();
    // Release() itself delivers the completions, on the thread that called it, and by then the
    // handle is no longer accepted.
    console.During([&](auto&) {
        EXPECT_EQ(std::this_thread::get_id(), releasing);
        EXPECT_EQ(rpx.ShowPlugin(released), RPX_BAD_ARGUMENT) << "it reached a core being taken apart";
    });
    EXPECT_EQ(Release(), RPX_OK);
    EXPECT_THAT(console.Take(), ElementsAre("completion 35", "completion 35", "completion 35"));
}

TEST_F(Ending, ReleaseCutsAPingShort)
{
    rpc::test::RawListener mute;
    // Sends the console to a listener that takes the connection and never answers.
    host.Send(Notifier::Reconnect, mute.port(), 0, false);
    auto connection = mute.accept();
    // Once a frame has come the console is waiting for the reply, so the release meets it in the
    // middle of the ping.
    connection.receive_frame();
    Forget();

    const auto start = Clock::now();
    EXPECT_EQ(Release(), RPX_OK);
    EXPECT_LT(Clock::now() - start, 8s) << "it waited for the ping's time-out";
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Ending, ReleaseCutsAConnectShort)
{
    // Nobody has this address, and the system takes three seconds or more to say so. Ten releases that
    // waited for that could not fit into the limit.
    const auto start = Clock::now();
    // Takes effect with the first Start() below, which returns without waiting for the connection.
    WriteConfig(kSilentIPv4, 1);
    for (int round = 0; round < 10; ++round) {
        ASSERT_EQ(Release(), RPX_OK);
        ASSERT_EQ(Start(), RPX_OK);
        // From 0 to 90 ms, 450 ms in all, which hardly counts against the limit.
        std::this_thread::sleep_for(round * 10ms); // varies how far the attempt has come
    }
    EXPECT_LT(Clock::now() - start, 20s);
}

} // namespace
