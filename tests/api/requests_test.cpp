// A request from its sending to its completion.
#include "tests/api/tap.h"
#include "tests/support/console/stage.h"

#include <map>

namespace {

using namespace std::chrono_literals;
using namespace simulator;
using namespace support;
using namespace testing;
using Clock = std::chrono::steady_clock;

class Requests : public ConnectedStage {
protected:
    void Update(const Call& call, int status, int code)
    {
        host.Send(Notifier::UpdateStatus, call.handle, status, code);
    }

    char name[RPX_NAME_SIZE] = "untouched";
};

TEST_F(Requests, EndInTheTranslationOfTheRackHostsCode)
{
    std::map<int, int> results{{0, 0},   {2, 2},   {3, 3},   {13, 8},  {15, 5},  {17, 14}, {20, 36},
                               {36, 26}, {38, 16}, {39, 17}, {40, 18}, {41, 20}, {42, 12}, {43, 11},
                               {44, 39}, {46, 19}, {47, 21}, {49, 22}, {50, 23}, {51, 24}, {52, 25},
                               {53, 27}, {54, 28}, {55, 31}, {56, 32}, {61, 37}, {62, 38}, {63, 40}};
    for (int code = -2; code <= 66; ++code) {
        const int result = results.try_emplace(code, 1).first->second;
        host.CompleteWith(Handler::GetRackName, code);
        host.CompleteWith(Handler::ShowPlugin, code);
        EXPECT_EQ(rpx.GetRackName(core, 0, name), result) << code;
        EXPECT_EQ(rpx.ShowPlugin(core), RPX_OK);
        EXPECT_EQ(Heard(), Lines(2, "completion " + std::to_string(result))) << code;
    }
}

TEST_F(Requests, ReportProgressUntranslatedAndEndOnce)
{
    // All of it arrives before the call returns.
    host.InterceptAll([&](const Call& call) {
        Update(call, kAccepted, 13);
        Update(call, 5, 99);
        Update(call, kInProgress, 55);
        host.Send(Notifier::GiveRackName, call.handle, "replaced");
        host.Answer(call);

        Update(call, kInProgress, 99);
        host.Send(Notifier::GiveRackName, call.handle, "too late");
        Update(call, kDone, kBadArgument);
    });
    const Lines story{"progress 13", "progress 55", "completion 0"};

    EXPECT_EQ(rpx.ShowPlugin(core), RPX_OK);
    EXPECT_EQ(Heard(), story);

    console.During(
        [caller = std::this_thread::get_id()](auto&) { EXPECT_EQ(std::this_thread::get_id(), caller); });
    EXPECT_EQ(rpx.GetRackName(core, 1, name), RPX_OK);
    EXPECT_STREQ(name, "Vocals");
    EXPECT_EQ(Heard(), story);
}

TEST_F(Requests, TimeOutInSilenceAndTheLateAnswerReachesNoOther)
{
    host.Ignore(Handler::GetRackName);
    const auto start = Clock::now();
    EXPECT_EQ(rpx.GetRackName(core, 0, name), RPX_TIMEOUT);
    EXPECT_GE(Clock::now() - start, 2s);
    EXPECT_STREQ(name, "untouched");
    EXPECT_THAT(Heard(), ElementsAre("completion 14"));

    host.Intercept(Handler::GetRackName, [&, late = host.Await(Handler::GetRackName)](const Call& call) {
        TakeTrace();
        host.Answer(late);
        EXPECT_THAT(TakeTrace(), IsEmpty());
        host.Answer(call);
    });
    EXPECT_EQ(rpx.GetRackName(core, 2, name), RPX_OK);
    EXPECT_STREQ(name, "Keys");
    EXPECT_THAT(Heard(), ElementsAre("completion 0"));
}

TEST_F(Requests, WaitOnWhileThereIsNewsAndAreNotDisturbedByPings)
{
    wire::Tap tap(host.Port());
    host.Send(Notifier::Reconnect, tap.Port(), 0, false);

    int pings = 0;
    host.Intercept(Handler::GetRackName, [&](const Call& call) {
        host.Later([&, call] {
            const int before = tap.Pings();
            for (const int status : {1, 0, 5, 5, 5, 5, 5, 5, 5, 5, 5}) {
                std::this_thread::sleep_for(250ms); // a slow rack host
                Update(call, status, 0);
            }
            pings = tap.Pings() - before;
            host.Answer(call);
        });
    });
    EXPECT_EQ(rpx.GetRackName(core, 0, name), RPX_OK);
    host.Settle();
    EXPECT_LE(pings, 1) << "one may have been due as the request began";
}

TEST_F(Requests, FailWhenTheRackHostTakesTenSecondsToAccept)
{
    const auto givenUp = std::make_shared<Event>();
    host.Intercept(Handler::ShowPlugin, [=](const Call&) { givenUp->Wait(); });
    const auto start = Clock::now();
    EXPECT_EQ(rpx.ShowPlugin(core), RPX_REMOTE_CALL_FAILED);
    EXPECT_GE(Clock::now() - start, 9900ms);
    givenUp->Set();

    // Nothing was heard for a whole call's time-out, so the link was lost, whatever answers next.
    EXPECT_THAT(console.TakeThrough("connectionStatus"), Contains(LinkReport(RPX_DISCONNECTED)));
    EXPECT_THAT(console.Take(1), ElementsAre(LinkReport(RPX_CONNECTED_AFTER_NETWORK_FAILURE)));
    EXPECT_EQ(rpx.GetRackName(core, 0, name), RPX_OK);
}

TEST_F(Requests, OfTheHostCompleteEvenDuringAnInnerFetch)
{
    const std::function<int()> operations[] = {
        [&] { return rpx.RecallSnapshot(core, 1); },
        [&] { return rpx.RecallPrevNextSnapshot(core, RPX_NEXT); },
        [&] { return rpx.PrepareForSessionTransfer(core, "peer", 1, "file"); },
    };
    host.Ignore(Handler::ShowPlugin);
    for (const auto& operation : operations) {
        EXPECT_EQ(rpx.ShowPlugin(core), RPX_OK);
        host.InterceptAll([&, earlier = host.Await(Handler::ShowPlugin)](const Call& call) {
            Update(earlier, kDone, kBadArgument);
            host.Answer(call);
        });
        EXPECT_EQ(operation(), RPX_OK);
        EXPECT_THAT(Heard(), ElementsAre("completion 3", "completion 0"));
    }
}

TEST_F(Requests, GetTheirOwnAnswersWhileThreadsCompeteAndTheLinkIsReplaced)
{
    std::atomic<bool> over = false;
    std::atomic<int> answered = 0;
    const auto ask = [&](int rack, const char* expected) {
        while (!over) {
            char answer[RPX_NAME_SIZE];
            const int result = rpx.GetRackName(core, rack, answer);
            if (result == RPX_OK) {
                EXPECT_STREQ(answer, expected);
                ++answered;
            } else {
                EXPECT_THAT(result, AnyOf(RPX_BUSY, RPX_LINK_DOWN, RPX_REMOTE_CALL_FAILED));
                std::this_thread::sleep_for(1ms); // leaves the processors to those with work
            }
        }
    };
    std::thread askers[] = {std::thread(ask, 0, "Drums"), std::thread(ask, 2, "Keys")};

    for (int round = 0; round < 20; ++round) {
        auto goodbye = std::async(std::launch::async, [&] { host.Dial()->call(Notifier::DisconnectFromPX); });
        host.Dial()->call(Notifier::Reconnect, host.Port(), 0, false);
        goodbye.get();
        host.Dial()->call(Notifier::Reconnect, host.Port(), 0, false);
        EXPECT_TRUE(Eventually([&, before = answered.load()] { return answered > before + 1; }));
    }
    over = true;
    for (std::thread& asker : askers)
        asker.join();
}

} // namespace
