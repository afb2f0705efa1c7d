// Mirrors and session transfers in remote mode, where the rack host keeps the peers' states.
#include "tests/api/tap.h"
#include "tests/support/console/stage.h"
#include "tests/support/wait.h"

#include <algorithm>
#include <future>
#include <iterator>

namespace {

using namespace simulator;
using namespace support;
using namespace testing;

const std::string kFetch = "GetVLMirrorState peer";
const std::string kSynced = "sessionRequireSync peer 0";
const std::string kCompleted = "completion 0";
// The rack host's own code for a time-out, which the library hands to its caller as RPX_TIMEOUT.
constexpr int kRackHostTimedOut = 17;

class Mirrors : public ConnectedStage {
protected:
    // Changes only what the rack host holds. The library is not told and finds out when it next
    // fetches the state.
    void SetState(int state)
    {
        host.Edit([&](Show& show) { show.mirrors["peer"] = state; });
    }

    /// The rack host reports the link lost while it mirrors to the peer.
    void LoseLinkWhileMirroring()
    {
        // The order matters: the library must know of the mirror before the link goes, or there
        // would be nothing for it to remove later.
        host.Send(Notifier::NotifyMirrorStatus, "peer", kMirroring);
        host.Send(Notifier::GivePraxitoneMachineStatus, {.connected = false});
        Forget();
    }

    /// On the connection that also carries the stand-in's answers, which wait until the library has
    /// taken the news in.
    void RegainLink() { host.Send(Notifier::GivePraxitoneMachineStatus, {.connected = true}); }

    /// The calls that the stand-in receives until one of them is `last`.
    Lines SentThrough(const std::string& last)
    {
        // Sent() hands over what has arrived since it was last asked, so the batches of all polls
        // are joined. Calls that come in the same batch after `last` are kept too.
        Lines sent;
        EXPECT_TRUE(Eventually([&] {
            std::ranges::move(Sent(), std::back_inserter(sent));
            return std::ranges::find(sent, last) != sent.end();
        })) << last;
        return sent;
    }

    /// What the stand-in receives before a removal of the library's own, which this has it make.
    /// The library makes them in turn, so any removal that was due already comes first.
    Lines SentBeforeARemoval()
    {
        // The peer "last" serves as a marker. The host holds it as mirroring, so the library is
        // bound to fetch its state and remove it once the link is back.
        host.Edit([](Show& show) { show.mirrors["last"] = kMirroring; });
        host.Send(Notifier::NotifyMirrorStatus, "last", kMirroring);
        host.Send(Notifier::GivePraxitoneMachineStatus, {.connected = false});
        RegainLink();
        Lines sent = SentThrough("RemoveMirror last");
        // Everything ahead of the marker's own fetch was due for other peers. If the fetch is
        // missing, the range is empty and the next check fails.
        const auto own = std::ranges::find(sent, "GetVLMirrorState last");
        EXPECT_THAT(Lines(own, sent.end()), ElementsAre("GetVLMirrorState last", "RemoveMirror last"));
        sent.erase(own, sent.end());
        HeardThroughACommand(); // so the removal is over
        return sent;
    }

    /// What is heard until a command completes, once the library's own calls let it in. The
    /// stand-in answers in turn, so what was due before comes first.
    Lines HeardThroughACommand()
    {
        // A command turned away with RPX_BUSY is not sent, so ShowPlugin arrives once however
        // often it was tried.
        int result = RPX_BUSY;
        EXPECT_TRUE(Eventually([&] { return (result = rpx.ShowPlugin(core)) != RPX_BUSY; }));
        EXPECT_EQ(result, RPX_OK);
        EXPECT_THAT(Sent(), ElementsAre("ShowPlugin"));
        return Heard();
    }

    using Operation = std::function<int()>;
    // Held as values of one type so that tables and loops can run them. They read `core` when they
    // are called, not when the fixture is built.
    const Operation add = [&] { return rpx.AddMirror(core, "peer", 7); };
    const Operation remove = [&] { return rpx.RemoveMirror(core, "peer"); };
    const Operation prepare = [&] { return rpx.PrepareForSessionTransfer(core, "peer", 7, "file"); };
    const Operation complete = [&] { return rpx.SessionTransferComplete(core, "peer"); };
};

TEST_F(Mirrors, OperationsFollowThePeersState)
{
    // A row lists the states in which an operation behaves alike. Each one fetches the state first
    // and sends at most one command. AddMirror in state 2 sends the command and completes; in
    // state 3 it sends nothing but completes all the same. SessionTransferComplete in state 1 sets
    // state 2, completes and reports the peer in step; in state 2 only that report is left.
    const struct {
        Operation operation;
        std::vector<int> states;
        int result;
        Lines sent;
        Lines heard;
    } cases[] = {
        {add, {-1, 0, 1, 4, 5}, 32, {kFetch}, {}},
        {add, {2}, 0, {kFetch, "AddMirror peer 7"}, {kCompleted}},
        {add, {3}, 0, {kFetch}, {kCompleted}},
        {remove, {-1, 0, 1, 2, 4, 14, 15, 30}, 0, {kFetch}, {kCompleted}},
        {remove, {3}, 0, {kFetch, "RemoveMirror peer"}, {kCompleted}},
        {prepare, {0, 1, 2, 4}, 0, {kFetch, "SaveSession file 0 peer 2 7"}, {kCompleted}},
        {prepare, {3}, 0, {kFetch, "SaveSession file 0 peer 3 7"}, {kCompleted}},
        {complete, {0, 3, 4}, 32, {kFetch}, {}},
        {complete, {1}, 0, {kFetch, "SetVLMirrorState peer 2"}, {kCompleted, kSynced}},
        {complete, {2}, 0, {kFetch}, {kSynced}},
    };
    for (const auto& row : cases) {
        for (const int state : row.states) {
            // The rows are taken by reference, so the difference of the pointers is the row's
            // index.
            SCOPED_TRACE(Message() << "row " << &row - cases << ", state " << state);
            SetState(state);
            EXPECT_EQ(row.operation(), row.result);
            EXPECT_EQ(Sent(), row.sent);
            EXPECT_EQ(Heard(), row.heard);
        }
    }
}

TEST_F(Mirrors, WithNothingToSendCompleteOnTheCallingThread)
{
    wire::Tap tap(host.Port());
    // Gives the library the tap's port as the rack host's, so that its requests pass through the
    // tap from here on.
    host.Send(Notifier::Reconnect, tap.Port(), 0, false);
    // The first fetch is answered with kMirroring, which leaves AddMirror nothing to do; the
    // exchange makes the second kRemoved, which does the same for RemoveMirror.
    int state = kMirroring;
    host.Intercept(Handler::GetVLMirrorState, [&](const Call& call) {
        wire::Caller rackHost(host.ConsolePort());
        // The state has to come before the completion, which ends the request that waits for it.
        rackHost.Call(37, {call.handle, std::exchange(state, kRemoved)});
        rackHost.Call(0, {call.handle, 2, 0});
    });

    for (const auto& [operation, name] : {std::pair{add, "AddMirror"}, std::pair{remove, "RemoveMirror"}}) {
        Forget();
        EXPECT_EQ(operation(), RPX_OK);
        // The completion is heard on the test's own thread, so the callback ran inside the
        // operation.
        EXPECT_EQ(console.LastThread(), std::this_thread::get_id());
        EXPECT_THAT(TakeTrace(), ElementsAre(_, std::string("KCRPCCore::") + name + ": 0"));
        const Lines frames = tap.Take();
        // The handle is not known in advance and is read from the frame itself. A single frame
        // shows that no command followed the fetch.
        EXPECT_THAT(frames, ElementsAre(wire::Order(78, wire::HandleOf(frames.at(0)), {"peer"})));
    }
}

TEST_F(Mirrors, AStateThatCannotBeFetchedIsTheirFailureAndSendsNothing)
{
    SetState(kMirroring);
    // The first round fails because the host completes the fetch with a time-out, the second
    // because it refuses the call.
    host.CompleteWith(Handler::GetVLMirrorState, kRackHostTimedOut);
    for (const int failure : {RPX_TIMEOUT, RPX_REMOTE_CALL_FAILED}) {
        for (const auto& operation : {remove, add, complete, prepare})
            EXPECT_EQ(operation(), failure);
        EXPECT_THAT(Heard(), IsEmpty());
        // One fetch for each of the four operations, and no command after any of them.
        EXPECT_THAT(Sent(), AllOf(SizeIs(4), Each(kFetch)));
        host.Refuse(Handler::GetVLMirrorState);
    }
    EXPECT_THAT(TakeTrace(), Contains("\nKCRPCCore::GetMirrorState : Remote Call GetMirrorState failed"));
}

TEST_F(Mirrors, AStateThatCannotBeReadFailsTheRequestThatItAnswers)
{
    const auto giveUnreadable = [&](const Call& call) {
        wire::Caller rackHost(host.ConsolePort());
        // A 64-bit integer is not what the library reads a state from, so the call fails. The
        // completion still follows, and the request ends without a state instead of running out of
        // time.
        EXPECT_FALSE(rackHost.Call(37, {call.handle, std::int64_t{kMirroring}}));
        rackHost.Call(0, {call.handle, 2, 0});
    };
    SetState(kMirroring);
    host.Intercept(Handler::GetVLMirrorState, giveUnreadable);
    EXPECT_EQ(remove(), RPX_REMOTE_CALL_FAILED);
    EXPECT_THAT(Heard(), IsEmpty());

    // Now the fetch is answered properly and only the answer to the command that sets the state is
    // unreadable. The peer is reported in step even so.
    SetState(kReceiving);
    host.AnswerAsUsual();
    host.Intercept(Handler::SetVLMirrorState, giveUnreadable);
    EXPECT_EQ(complete(), RPX_REMOTE_CALL_FAILED);
    EXPECT_THAT(Heard(), ElementsAre("completion 30", kSynced));
}

TEST_F(Mirrors, ALoadOrTransferReportsThePeerInStepEvenWhenItFails)
{
    host.CompleteWith(Handler::LoadSession, kBadArgument);
    // The load returns as soon as it is accepted, so its failure is heard only as a completion,
    // after the report. SessionTransferComplete below waits for its command, returns the failure
    // and reports afterwards.
    EXPECT_EQ(rpx.LoadSession(core, "file", "peer"), RPX_OK);
    EXPECT_THAT(Heard(), ElementsAre(kSynced, "completion 3"));

    SetState(kReceiving);
    host.CompleteWith(Handler::SetVLMirrorState, kBadArgument);
    EXPECT_EQ(complete(), RPX_BAD_ARGUMENT);
    EXPECT_THAT(Heard(), ElementsAre("completion 3", kSynced));
}

TEST_F(Mirrors, BreakWithTheLinkAndAreRemovedWhenItReturns)
{
    SetState(kMirroring);
    host.Send(Notifier::NotifyMirrorStatus, "peer", kMirroring);
    // A peer that is in step but not mirrored to: the loss brings no report about it and the
    // return no removal.
    host.Send(Notifier::NotifyMirrorStatus, "other", kInStep);
    Forget();

    host.Vanish();
    EXPECT_THAT(console.Take(7), ElementsAre(_, _, _, "audioStatus 0", "mirrorStatus peer 2",
                                             "sessionRequireSync peer 1", LinkReport(RPX_DISCONNECTED)));
    host.ComeBack();
    EXPECT_THAT(console.Take(1), ElementsAre(LinkReport(RPX_CONNECTED_AFTER_NETWORK_FAILURE)));
    // The state is fetched anew before the removal, because it may have changed while the link was
    // down.
    EXPECT_THAT(SentThrough("RemoveMirror peer"),
                ElementsAre("InitNotifier Front", kFetch, "RemoveMirror peer"));
    EXPECT_THAT(HeardThroughACommand(), ElementsAre(kCompleted));

    // Another report that the machine is connected must not start a second removal of the same
    // peer.
    RegainLink();
    EXPECT_THAT(SentBeforeARemoval(), IsEmpty()) << "the peer is forgotten";
}

TEST_F(Mirrors, AreRemovedWhenTheRackHostSendsItsStatusOnTheConnectionThatItAnswersOn)
{
    SetState(kMirroring);
    LoseLinkWhileMirroring();
    // This news occupies the connection that the answers need. If the library fetched the state
    // before it had finished with the news, it would wait for an answer that could not get
    // through.
    RegainLink();
    EXPECT_THAT(Heard(), ElementsAre(StartsWith("connectionStatus 1")));
    EXPECT_THAT(SentThrough("RemoveMirror peer"), ElementsAre(kFetch, "RemoveMirror peer"));
    EXPECT_THAT(HeardThroughACommand(), ElementsAre(kCompleted));
}

TEST_F(Mirrors, AreRemovedOnceTheCallThatIsInFlightWhenTheLinkReturnsHasEnded)
{
    SetState(kMirroring);
    LoseLinkWhileMirroring();
    host.Ignore(Handler::GetViewMode);
    auto getter = std::async(std::launch::async, [&] {
        int mode = 0;
        return rpx.GetViewMode(core, &mode);
    });
    // The getter must have reached the host before the link returns, or it would not be in flight
    // at that moment.
    host.Await(Handler::GetViewMode);
    RegainLink();

    EXPECT_EQ(getter.get(), RPX_TIMEOUT);
    EXPECT_THAT(SentThrough("RemoveMirror peer"), ElementsAre(kFetch, "RemoveMirror peer"));
    // The link's return is reported before the getter ends; only the removal has to wait for it.
    EXPECT_THAT(Heard(), ElementsAre(StartsWith("connectionStatus 1"), "completion 14"));
}

TEST_F(Mirrors, TheLibrarysOwnRemovalReportsNothingAndHidesNothing)
{
    // Every call brings progress, the library's own included, yet none of that is heard.
    // RemoveMirror is left open so that its answer can be given late.
    host.InterceptAll([&](const Call& call) {
        host.Send(Notifier::UpdateStatus, call.handle, kInProgress, 50);
        if (call.method != Handler::RemoveMirror.id)
            host.Answer(call);
    });
    // With kRemoved the fetch shows that there is nothing left to remove; with kMirroring the
    // removal follows.
    for (const int state : {kRemoved, kMirroring}) {
        SetState(state);
        LoseLinkWhileMirroring();
        RegainLink();
        // Asked, so that the state set next is not its answer.
        host.Await(Handler::GetVLMirrorState);
        EXPECT_THAT(Heard(), ElementsAre(StartsWith("connectionStatus 1")));
    }

    const Call removal = host.Await(Handler::RemoveMirror);
    host.AnswerAsUsual();
    // A command gets through although the removal was never answered, and its completion is heard
    // as usual.
    EXPECT_THAT(HeardThroughACommand(), ElementsAre(kCompleted));
    // This answer comes after a command has already completed and must not pass for a completion
    // of the application's.
    host.Answer(removal);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Mirrors, ThatHaveEndedOrWhoseRackHostReconnectsAreNotRemoved)
{
    LoseLinkWhileMirroring();
    // Here the host reconnects instead of reporting its machine back, and the mirror is not
    // removed.
    host.Reconnect();

    // Either state, reported after kMirroring, ends the mirror, so the loss that follows leaves
    // nothing to remove.
    for (const int end : {4, 5}) {
        host.Send(Notifier::NotifyMirrorStatus, "peer", kMirroring);
        host.Send(Notifier::NotifyMirrorStatus, "peer", end);
        host.Send(Notifier::GivePraxitoneMachineStatus, {.connected = false});
        RegainLink();
    }
    // One check covers both cases, since a removal still due for "peer" would come ahead of the
    // marker's.
    EXPECT_THAT(SentBeforeARemoval(), IsEmpty());
}

} // namespace
