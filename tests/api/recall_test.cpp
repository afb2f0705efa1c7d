// Recalling a snapshot first asks the rack host what there is to recall.
#include "tests/support/console/stage.h"

namespace {

using namespace support;
using namespace testing;

using Recall = ConnectedStage;

const std::string kCurrent = "GetCurrentSnapshotNumber";
const std::string kList = "GetListOfSnapshots";

// Covers which check answers first. An index outside 0 to 999 gives 16 before anything is sent,
// while one that is merely beyond the list gives 17 after the list was fetched: 4 of 4 fails that
// way, and 999 of 1000 succeeds.
TEST_F(Recall, StaysWithinTheListAndReportsOnlyItself)
{
    // RPX_NEXT looks at the list itself before RecallSnapshot does, hence kList twice when it
    // succeeds. From 3 of 4 it therefore answers 16, where direction 77 answers 17. The INT_MAX
    // row makes sure that stepping forward from the largest number is still refused with 16.
    const struct {
        int listed;
        int current;
        decltype(rpx.RecallSnapshot) call;
        int argument;
        int result;
        Lines sent;
    } cases[] = {
        {4, 1, rpx.RecallSnapshot, -1, 16, {}},
        {4, 1, rpx.RecallSnapshot, 1000, 16, {}},
        {4, 1, rpx.RecallSnapshot, 4, 17, {kList}},
        {0, 1, rpx.RecallSnapshot, 0, 17, {kList}},
        {1000, 1, rpx.RecallSnapshot, 999, 0, {kList, "RecallSnapshot 999"}},
        {4, -1, rpx.RecallPrevNextSnapshot, RPX_PREVIOUS, 16, {kCurrent}},
        {4, -1, rpx.RecallPrevNextSnapshot, RPX_NEXT, 16, {kCurrent}},
        {4, -1, rpx.RecallPrevNextSnapshot, 3, 16, {kCurrent}},
        {4, 0, rpx.RecallPrevNextSnapshot, RPX_PREVIOUS, 16, {kCurrent}},
        {4, 3, rpx.RecallPrevNextSnapshot, RPX_PREVIOUS, 0, {kCurrent, kList, "RecallSnapshot 2"}},
        {4, 0, rpx.RecallPrevNextSnapshot, RPX_NEXT, 0, {kCurrent, kList, kList, "RecallSnapshot 1"}},
        {4, 3, rpx.RecallPrevNextSnapshot, RPX_NEXT, 16, {kCurrent, kList}},
        {4, 999, rpx.RecallPrevNextSnapshot, RPX_NEXT, 16, {kCurrent}},
        {4, INT_MAX, rpx.RecallPrevNextSnapshot, 3, 16, {kCurrent}},
        // Any other direction goes forward, and finds the list's end only as RecallSnapshot does.
        {4, 3, rpx.RecallPrevNextSnapshot, 3, 17, {kCurrent, kList}},
        {4, 3, rpx.RecallPrevNextSnapshot, 77, 17, {kCurrent, kList}},
        {4, 3, rpx.RecallPrevNextSnapshot, 0, 17, {kCurrent, kList}},
        {4, 3, rpx.RecallPrevNextSnapshot, INT_MIN, 17, {kCurrent, kList}},
        {4, 999, rpx.RecallPrevNextSnapshot, 77, 16, {kCurrent}},
        {4, 0, rpx.RecallPrevNextSnapshot, 77, 0, {kCurrent, kList, "RecallSnapshot 1"}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        host.Edit([&](simulator::Show& show) {
            show.snapshots.resize(row.listed);
            show.currentSnapshot = row.current;
        });
        EXPECT_EQ(row.call(core, row.argument), row.result);
        EXPECT_EQ(Sent(), row.sent);
        // Builds a list of one line or none, as the bool converts to the count.
        EXPECT_EQ(Heard(), Lines(row.result == RPX_OK, "completion 0"));
    }
}

// A list or a number that could not be had says nothing of the snapshots: the console hears why.
TEST_F(Recall, AfterAFailedFetchRecallsNothingAndAnswersItsFailure)
{
    // Three ways for the list to be unavailable, each with a result of its own that must come
    // through unchanged.
    const struct {
        std::function<void()> fail;
        int result;
    } failures[] = {
        {[this] { host.Refuse(Handler::GetListOfSnapshots); }, RPX_REMOTE_CALL_FAILED},
        {[this] { host.Ignore(Handler::GetListOfSnapshots); }, RPX_TIMEOUT},
        {[this] { host.CompleteWith(Handler::GetListOfSnapshots, simulator::kBadArgument); },
         RPX_BAD_ARGUMENT},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(&failure - failures);
        failure.fail();
        EXPECT_EQ(rpx.RecallSnapshot(core, 1), failure.result);
        EXPECT_EQ(rpx.RecallPrevNextSnapshot(core, RPX_PREVIOUS), failure.result);
        EXPECT_EQ(rpx.RecallPrevNextSnapshot(core, RPX_NEXT), failure.result);
        EXPECT_EQ(rpx.RecallPrevNextSnapshot(core, 77), failure.result);
        // Fetches are all that may have been sent, with no RecallSnapshot among them.
        EXPECT_THAT(Sent(), Each(AnyOf(kCurrent, kList)));
        EXPECT_THAT(Heard(), IsEmpty());
    }
    // Here the first fetch fails already, so the list is not asked for either.
    host.CompleteWith(Handler::GetCurrentSnapshotNumber, simulator::kBadArgument);
    EXPECT_EQ(rpx.RecallPrevNextSnapshot(core, RPX_PREVIOUS), RPX_BAD_ARGUMENT);
    EXPECT_THAT(Sent(), ElementsAre(kCurrent));
    EXPECT_THAT(Heard(), IsEmpty());

    // The failed fetches must not leave the core busy, and the next command completes as usual.
    EXPECT_EQ(rpx.ShowPlugin(core), RPX_OK);
    EXPECT_THAT(Heard(), ElementsAre("completion 0"));
}

} // namespace
