// When what the console has heard from a rack host adds up to one that is gone.
#include "remotecontrol/link/liveness.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using namespace std::chrono_literals;
using Loss = Liveness::Loss;
using Clock = Liveness::Clock;

// The one reading of the clock. Every moment in the tables is an offset from it, so ten or sixty
// seconds of silence are played through without waiting.
const Clock::time_point kStart = Clock::now();

Clock::time_point At(int milliseconds)
{
    return kStart + std::chrono::milliseconds(milliseconds);
}

/// What happens to a connection, at a time in milliseconds from its making.
struct Step {
    enum Kind { Ask, Reply, Fail, CallBack, Owe } kind;
    int at;
    // Matters to Owe alone. Rows that leave it out stand for a getter sent at 0.
    int sent = 0; ///< of what Owe is for
};

struct Case {
    const char* story;
    std::vector<Step> steps;
    int last;  ///< the last moment at which it is not lost yet
    // The test of hosts that are kept compares this at `last` itself, not a millisecond later.
    Loss loss; ///< what it is a millisecond later
};

// Feeds the steps to liveness in the order listed. Nothing sorts them by time, so a row has to
// list them as they would happen.
void Play(Liveness& liveness, const std::vector<Step>& steps)
{
    for (const Step& step : steps) {
        switch (step.kind) {
        case Step::Ask: liveness.Asked(At(step.at)); break;
        case Step::Reply: liveness.Ended(true, At(step.at)); break;
        case Step::Fail: liveness.Ended(false, At(step.at)); break;
        case Step::CallBack: liveness.CalledBack(At(step.at)); break;
        // The debt needs both moments: a call back settles it if it came after `sent`, even before
        // `at`, while the ten seconds run from `at`.
        case Step::Owe: liveness.Owe(At(step.sent), At(step.at)); break;
        }
    }
}

TEST(Liveness, CountsARackHostLostOnceItHasLeftSomethingUnansweredForACallsTimeOut)
{
    // Ten seconds is the limit in each row; what differs is where they start. A failed call does
    // not restart them: asked at 0, failed at 9000 and asked again at 9500 is still lost at 10000.
    // A call back does, so one at 5000 moves the loss to 15000. A debt is timed apart from
    // replies: owed from 100, it is lost at 10100 although pings were answered at 3001 and 9001. A
    // second debt does not postpone the first.
    const Case cases[] = {
        {"a call with no reply", {{Step::Ask, 0}}, 9999, Loss::Silence},
        {"a call that ran out of time, then the next",
         {{Step::Ask, 0}, {Step::Fail, 9000}, {Step::Ask, 9500}},
         9999,
         Loss::Silence},
        {"a ping sent long after the last reply",
         {{Step::Ask, 0}, {Step::Reply, 100}, {Step::Ask, 30000}},
         39999,
         Loss::Silence},
        {"progress during a slow call", {{Step::Ask, 0}, {Step::CallBack, 5000}}, 14999, Loss::Silence},
        // A getter taken, then another call handed over that is answered only after the silence.
        {"a getter that waits, then the next call",
         {{Step::Ask, 0}, {Step::Reply, 100}, {Step::Owe, 100}, {Step::Ask, 2100}},
         10099,
         Loss::CallBacks},
        {"a getter unanswered while pings are",
         {{Step::Ask, 0},
          {Step::Reply, 100},
          {Step::Owe, 100},
          {Step::Ask, 3000},
          {Step::Reply, 3001},
          {Step::Ask, 9000},
          {Step::Reply, 9001}},
         10099,
         Loss::CallBacks},
        {"a call back that came before the getter went out",
         {{Step::CallBack, 0}, {Step::Ask, 100}, {Step::Reply, 200}, {Step::Owe, 200, 100}},
         10199,
         Loss::CallBacks},
        {"two getters unanswered",
         {{Step::Ask, 0},
          {Step::Reply, 0},
          {Step::Owe, 0},
          {Step::Ask, 4000},
          {Step::Reply, 4000},
          {Step::Owe, 4000, 4000}},
         9999,
         Loss::CallBacks},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.story);
        Liveness liveness(At(0));
        Play(liveness, each.steps);
        // The two checks a millisecond apart pin the exact limit, and with it which of the two
        // losses comes first.
        EXPECT_EQ(liveness.Lost(At(each.last)), Loss::None);
        EXPECT_EQ(liveness.Lost(At(each.last + 1)), each.loss);
        EXPECT_EQ(liveness.Left(At(each.last + 1)), 0ms);
    }
}

TEST(Liveness, KeepsARackHostThatIsSlowOrIdleOrCallsBack)
{
    // Each row ends with nothing outstanding, so even a minute later there is no loss. In the last
    // row the call back at 50 precedes the Owe at 100 but follows the sending at 0, so no debt
    // arises.
    const Case cases[] = {
        {"nothing asked", {}, 60000, Loss::None},
        {"a reply late in the call's time", {{Step::Ask, 0}, {Step::Reply, 9900}}, 60000, Loss::None},
        {"a getter answered late",
         {{Step::Ask, 0}, {Step::Reply, 100}, {Step::Owe, 100}, {Step::CallBack, 9000}},
         60000,
         Loss::None},
        {"a getter that is answered by any call back",
         {{Step::Ask, 0}, {Step::Reply, 100}, {Step::Owe, 100}, {Step::CallBack, 5000}},
         60000,
         Loss::None},
        {"a getter answered before its reply",
         {{Step::Ask, 0}, {Step::CallBack, 50}, {Step::Reply, 100}, {Step::Owe, 100}},
         60000,
         Loss::None},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.story);
        Liveness liveness(At(0));
        Play(liveness, each.steps);
        EXPECT_EQ(liveness.Lost(At(each.last)), each.loss);
        EXPECT_FALSE(liveness.Owed());
        EXPECT_EQ(liveness.Left(At(each.last)), Liveness::kPatience);
    }
}

TEST(Liveness, LeavesAsLongAsTheSilenceMayStillLast)
{
    Liveness liveness(At(0));
    liveness.Asked(At(1000));
    // Asked at 1000 with ten seconds to go means 11000, which is 7000 after 4000.
    EXPECT_EQ(liveness.Left(At(4000)), 7000ms);
    liveness.Ended(true, At(5000));
    liveness.Owe(At(1000), At(5000));
    liveness.Asked(At(6000));
    liveness.Ended(true, At(8000));
    EXPECT_TRUE(liveness.Owed());
    // The reply at 8000 ends the silence but not the debt. That runs from 5000 to 15000, which
    // leaves 6000 at 9000.
    EXPECT_EQ(liveness.Left(At(9000)), 6000ms);
}

} // namespace
