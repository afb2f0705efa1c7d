// What all the operations have in common, tried on each.
#include "tests/api/operations.h"
#include "tests/api/tap.h"
#include "tests/support/console/stage.h"

#include <ranges>
#include <set>

namespace {

using namespace support;
using namespace testing;

class EveryOperation : public ConnectedStage {
protected:
    // Operations change the show, for instance by removing a mirror, so each row needs a fresh one
    // to succeed whatever ran before it.
    void Reset()
    {
        host.Edit([](simulator::Show& show) { show = ShowForOperations(); });
        Forget();
    }

    // The part up to and including the handle. The row's own text follows directly, with its
    // leading comma.
    std::string TraceStart(const Operation& operation) const
    {
        // ShowPlugin's line has no space between this colon and the handle.
        const char* colon = operation.name == "ShowPlugin" ? ":" : ": ";
        return "\nRPX" + operation.name + " : Core Handle " + colon + support::Address(core);
    }

    // The order counts: the line before the call, the completion, then the value that was fetched.
    // GetViewMode has all three, while NavigateRack has just the completion, with action 66.
    Lines TraceOfSuccess(const Operation& operation) const
    {
        Lines lines{"KCRPCCore::RequestCompleted: Remote Action : " + std::to_string(operation.action) +
                    " Result : 0"};
        if (operation.trace)
            lines.insert(lines.begin(), TraceStart(operation) + *operation.trace);
        if (operation.traceAfter)
            lines.push_back(TraceStart(operation) + *operation.traceAfter);
        return lines;
    }

    /// The line before the call, if it has one, and those of the failure.
    Lines TraceOfFailure(const Operation& operation, const Lines& failure) const
    {
        // The failure lines may be empty, as they are when the link is down and no call was
        // attempted.
        Lines lines = failure;
        if (operation.trace)
            lines.insert(lines.begin(), TraceStart(operation) + *operation.trace);
        return lines;
    }

    void ExpectRefusals(RPX_HANDLE handle, int result)
    {
        for (const Operation& operation : Operations())
            EXPECT_EQ(operation.call(handle), result) << operation.name;
    }

    // Refused calls must leave no mark on either side: no request at the host and no callback at
    // the console.
    void ExpectSilentRefusals(RPX_HANDLE handle, int result)
    {
        Forget();
        ExpectRefusals(handle, result);
        // GetSystemStatus is not in the table, so it is tried separately.
        RPX_SYSTEM_STATUS status;
        EXPECT_EQ(rpx.GetSystemStatus(handle, &status), result);
        EXPECT_THAT(Sent(), IsEmpty());
        EXPECT_THAT(Heard(), IsEmpty());
    }
};

TEST_F(EveryOperation, SendsItsBytesUnderANewHandle)
{
    wire::Tap tap(host.Port());
    // Points the console at the tap's port, so that the requests that follow can be read there as
    // bytes.
    host.Send(Notifier::Reconnect, tap.Port(), 0, false);

    // Starts with 0 so that a zero handle fails to insert, just as a repeated one does.
    std::set<std::int64_t> handles{0};
    for (const Operation& operation : Operations()) {
        SCOPED_TRACE(operation.name);
        Reset();
        EXPECT_EQ(operation.call(core), RPX_OK);
        const Lines frames = tap.Take();
        // An operation may fetch something first, as RecallSnapshot does with the list, so it is
        // the last frame that counts. With no frames the index wraps around and at() throws, which
        // keeps back() below from being called on an empty container.
        const std::int64_t handle = wire::HandleOf(frames.at(frames.size() - 1));
        EXPECT_EQ(frames.back(), wire::Order(operation.method, handle, operation.arguments));
        // The handle travels as 64 bits but has to fit into 32.
        EXPECT_TRUE(std::in_range<std::int32_t>(handle) && handles.insert(handle).second) << handle;
    }
}

TEST_F(EveryOperation, IsTracedAndCompletesOnceOnItsThread)
{
    for (const Operation& operation : Operations()) {
        SCOPED_TRACE(operation.name);
        Reset();
        EXPECT_EQ(operation.call(core), RPX_OK);

        // The reports that a transfer is over have tests of their own.
        Lines heard = Heard(), trace = TakeTrace();
        // The filter matches "sessionRequireSync" among the callbacks and
        // "NotifySessionRequireSync" in the trace alike.
        for (Lines* lines : {&heard, &trace})
            std::erase_if(*lines, [](auto& line) { return line.find("RequireSync") != line.npos; });
        EXPECT_THAT(heard, ElementsAre("completion 0"));
        EXPECT_EQ(trace, TraceOfSuccess(operation));
        // Getters complete on the calling thread and commands on another one, so the two sides
        // must be both true or both false.
        EXPECT_EQ(console.LastThread() == std::this_thread::get_id(), operation.kind == Operation::kGetter);
    }
}

TEST_F(EveryOperation, NamesItsFailedCallAndNeverCompletesIt)
{
    for (const Operation& operation : Operations()) {
        SCOPED_TRACE(operation.name);
        Reset();
        // Made anew for each operation, since a promise can be set only once.
        std::promise<simulator::Call> failed;
        host.InterceptAll([&](const simulator::Call& call) {
            // Preliminary fetches are answered normally, so that the failure hits the operation's
            // own request.
            if (call.method != operation.method)
                return host.Answer(call);
            failed.set_value(call);
            throw std::runtime_error("refused");
        });
        // Must be an ASSERT: if the request never reached the handler, the wait on the promise
        // below would not end.
        ASSERT_EQ(operation.call(core), RPX_REMOTE_CALL_FAILED);
        // Answers the refused request after all. The console has already reported a failure, so
        // this late completion must go unheard.
        host.Answer(failed.get_future().get());

        EXPECT_THAT(Heard(), Not(Contains(StartsWith("completion"))));
        EXPECT_THAT(TakeTrace(), Contains("\nKCRPCCore::" + operation.operationName + " : Remote Call " +
                                          operation.methodName + " failed"));
    }
}

// Runs the rows with a traceAfter twice, first with a refused call and then without a link. In
// both cases the value's line has to be missing, and only the refused call leaves a failure line.
TEST_F(EveryOperation, TracesAValueAfterTheCallOnlyWhenItGotOne)
{
    const auto tracesAfter = [](const Operation& operation) { return operation.traceAfter.has_value(); };
    const auto failed = [](const Operation& operation) {
        return "\nKCRPCCore::" + operation.operationName + " : Remote Call " + operation.methodName +
               " failed";
    };
    for (const Operation& operation : Operations() | std::views::filter(tracesAfter)) {
        SCOPED_TRACE(operation.name);
        Reset();
        host.InterceptAll([&](const simulator::Call& call) {
            if (call.method == operation.method)
                throw std::runtime_error("refused");
            host.Answer(call);
        });
        EXPECT_EQ(operation.call(core), RPX_REMOTE_CALL_FAILED);
        EXPECT_EQ(TakeTrace(), TraceOfFailure(operation, {failed(operation)}));
    }

    host.SayGoodbye();
    for (const Operation& operation : Operations() | std::views::filter(tracesAfter)) {
        SCOPED_TRACE(operation.name);
        Forget();
        EXPECT_EQ(operation.call(core), RPX_LINK_DOWN);
        EXPECT_EQ(TakeTrace(), TraceOfFailure(operation, {}));
    }
}

TEST_F(EveryOperation, IsBusyWhileAnotherIsInFlight)
{
    // The handler runs while ShowRack is still waiting for its answer, which is the moment at
    // which all other requests must be turned away. The system status stays available, but the
    // core cannot be released.
    host.Intercept(Handler::ShowRackByStartingChannelIndex, [&](const simulator::Call&) {
        ExpectRefusals(core, RPX_BUSY);
        RPX_SYSTEM_STATUS status;
        EXPECT_EQ(rpx.GetSystemStatus(core, &status), RPX_OK);
        EXPECT_EQ(rpx.Release(core), RPX_RELEASE_REFUSED);
    });
    EXPECT_EQ(rpx.ShowRack(core, 1), RPX_OK);
    // ShowRack's own request; none of the refused operations got as far as the host.
    EXPECT_THAT(Sent(), SizeIs(1));

    // A command that has been handed over holds nothing up, although it has not completed.
    EXPECT_EQ(rpx.ShowPlugin(core), RPX_OK);
}

TEST_F(EveryOperation, NeedsALinkAndACoreThatIsNotShutDown)
{
    host.SayGoodbye();
    ExpectSilentRefusals(core, RPX_LINK_DOWN);

    // Shutdown is itself a request and needs the link back.
    host.Reconnect();
    EXPECT_EQ(rpx.Shutdown(core), RPX_OK);
    ExpectSilentRefusals(core, RPX_NOT_INITIALIZED);

    // Without a link and after a shutdown both reasons apply, and the shutdown is the one
    // reported.
    host.SayGoodbye();
    ExpectSilentRefusals(core, RPX_NOT_INITIALIZED);
}

TEST_F(EveryOperation, RefusesAHandleThatIsNotLive)
{
    // Kept from before the release, so that the stale value can be tried afterwards.
    const RPX_HANDLE released = core;
    ASSERT_EQ(Release(), RPX_OK);
    for (const RPX_HANDLE handle : {released, RPX_HANDLE{}, reinterpret_cast<RPX_HANDLE>(0xbad)}) {
        ExpectSilentRefusals(handle, RPX_BAD_ARGUMENT);
        // The table has this export only with 1, so the other value is tried here.
        EXPECT_EQ(rpx.SwitchControllerValue(handle, 0), RPX_BAD_ARGUMENT);
        EXPECT_EQ(rpx.Release(handle), RPX_BAD_ARGUMENT);
    }
}

} // namespace
