// When a rack host that still takes calls counts as lost, and when it only seems slow.
#include "tests/api/wire.h"
#include "tests/support/console/stage.h"

#include <future>
#include <iostream>

namespace {

using namespace std::chrono_literals;
using namespace support;
using namespace testing;
using Clock = std::chrono::steady_clock;

class Liveness : public Stage {
protected:
    void SetUp() override { Connect(); }

    auto IsLoss() const
    {
        return ElementsAre("ioBoxStatus 0", "fgsStatus 0", "dawStatus 0", "audioStatus 0",
                           LinkReport(RPX_DISCONNECTED));
    }

    int ViewMode()
    {
        int mode = 0;
        return rpx.GetViewMode(core, &mode);
    }

    /// A getter that the rack host takes and leaves unanswered; answers when it was taken.
    Clock::time_point LeaveAGetterUnanswered()
    {
        host.Ignore(Handler::GetViewMode);
        EXPECT_EQ(ViewMode(), RPX_TIMEOUT);
        EXPECT_THAT(console.Take(1), ElementsAre("completion 14"));
        return Clock::now() - 2s;
    }

    static void Measured(const char* what, Clock::time_point since)
    {
        std::cout << what << " after " << std::chrono::duration<double>(Clock::now() - since).count() << " s"
                  << std::endl;
    }
};

TEST_F(Liveness, ALinkWhoseCallsBackStopIsLostAndReturnsOnlyOnceTheyArriveAgain)
{
    host.Ignore(Handler::SetRackName);
    EXPECT_EQ(rpx.SetRackName(core, 1, "Lead"), RPX_OK);
    const auto taken = LeaveAGetterUnanswered();

    // The pings are answered all the while.
    EXPECT_THAT(console.TakeThrough("completion"), ElementsAre("completion 35"));
    EXPECT_THAT(console.Take(5), IsLoss());
    Measured("lost", taken);

    // Greeted anew, it is asked a question that only a call back answers, and still takes it in silence.
    host.Ignore(Handler::GetOperationMode);
    host.Await(Handler::InitNotifier);
    const simulator::Call question = host.Await(Handler::GetOperationMode);
    EXPECT_THAT(Sent(), ElementsAre("SetRackName 1 Lead", "GetViewMode"));
    EXPECT_EQ(rpx.ShowPlugin(core), RPX_LINK_DOWN);
    EXPECT_FALSE(console.IsCalledWithin(500ms));

    // Its answer is the library's own business: only the link's return is heard.
    host.Answer(question);
    EXPECT_THAT(console.Take(1), ElementsAre(LinkReport(RPX_CONNECTED_AFTER_NETWORK_FAILURE)));
    EXPECT_EQ(rpx.ShowPlugin(core), RPX_OK);
    EXPECT_THAT(Heard(), ElementsAre("completion 0"));

    // A rack host that calls of its own accord is back as well, before it has answered anything.
    LeaveAGetterUnanswered();
    EXPECT_THAT(console.TakeThrough(LinkReport(RPX_DISCONNECTED)), Contains("audioStatus 0"));
    host.Await(Handler::GetOperationMode);
    host.Send(Notifier::NotifyAudioStatus, true);
    // The call back is heard as it arrives, so the report may come before its own callback.
    EXPECT_THAT(console.Take(2),
                UnorderedElementsAre("audioStatus 1", LinkReport(RPX_CONNECTED_AFTER_NETWORK_FAILURE)));
}

TEST_F(Liveness, CommandsAcceptedWhileTheCallsBackAreDroppedEndOnceAndTheRackHostFindsItsWayBack)
{
    rpc::test::RawListener nowhere; // takes the rack host's calls and lets them go no further
    host.Adopt("127.0.0.1", nowhere.port());
    for (const char* name : {"Lead", "Keys"})
        EXPECT_EQ(rpx.SetRackName(core, 1, name), RPX_OK);
    EXPECT_EQ(ViewMode(), RPX_TIMEOUT);
    EXPECT_THAT(console.Take(1), ElementsAre("completion 14"));

    EXPECT_THAT(console.Take(7), ElementsAre("completion 35", "completion 35", "ioBoxStatus 0", "fgsStatus 0",
                                             "dawStatus 0", "audioStatus 0", LinkReport(RPX_DISCONNECTED)));
    // Greeted anew, it calls this console again, and what it had held up comes too late to count.
    EXPECT_THAT(console.Take(1), ElementsAre(LinkReport(RPX_CONNECTED_AFTER_NETWORK_FAILURE)));
    EXPECT_EQ(RackName(), "Keys");
    EXPECT_THAT(Heard(), ElementsAre("completion 0"));
}

TEST_F(Liveness, ASilenceThatOutlastsACallsTimeOutIsALossThoughNoCallRunsOutOfTime)
{
    const auto taken = LeaveAGetterUnanswered();
    // Frozen: the next call is taken only when the silence has lasted longer than a call's time-out,
    // and within that call's own.
    host.Intercept(Handler::GetRackName, [&](const simulator::Call& call) {
        std::this_thread::sleep_until(taken + 11500ms);
        host.Later([this, call] { host.Answer(call); });
    });
    auto asking = std::async(std::launch::async, [&] { return RackName(); });

    EXPECT_THAT(console.TakeThrough(LinkReport(RPX_DISCONNECTED)), Contains("audioStatus 0"));
    Measured("lost", taken);
    EXPECT_EQ(asking.get(), "Vocals");
    console.TakeThrough(LinkReport(RPX_CONNECTED_AFTER_NETWORK_FAILURE));
    host.AnswerAsUsual();
    EXPECT_EQ(ViewMode(), RPX_OK);
}

TEST_F(Liveness, ARackHostThatAnswersLateOrSendsProgressStaysLinked)
{
    host.Ignore(Handler::GetViewMode);
    EXPECT_EQ(ViewMode(), RPX_TIMEOUT);
    host.Answer(host.Await(Handler::GetViewMode));

    host.Intercept(Handler::GetRackName, [&](const simulator::Call& call) {
        host.Later([this, call] {
            for (int progress = 1; progress <= 12; ++progress) {
                std::this_thread::sleep_for(1s);
                host.Send(Notifier::UpdateStatus, call.handle, simulator::kInProgress, progress);
            }
            host.Answer(call);
        });
    });
    EXPECT_EQ(RackName(), "Vocals");
    const Lines heard = Heard();
    EXPECT_THAT(heard, Not(Contains(StartsWith("connectionStatus"))));
    ASSERT_THAT(heard, AllOf(SizeIs(14), Contains("progress 12")));
    EXPECT_EQ(heard.back(), "completion 0");
}

} // namespace
