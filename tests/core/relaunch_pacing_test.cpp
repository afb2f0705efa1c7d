// How long a crashed rack host waits for its next launch.
#include "remotecontrol/launch/relaunch_pacing.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(RelaunchPacing, DoublesFromASecondToHalfAMinuteUntilOneHasRunAMinute)
{
    // The rows share one pacing object, so their order matters. Six short runs give 1, 2, 4, 8, 16
    // and 30 seconds, the last capped from 32. A run of 60 seconds gives no pause and starts over
    // at 1.
    const struct {
        std::chrono::seconds ran;
        RelaunchPacing::Pause pause;
    } ends[] = {
        {2h, 0s},  {0s, 1s},  {1s, 2s}, {59s, 4s}, {0s, 8s},  {0s, 16s}, {0s, 30s},
        {0s, 30s}, {60s, 0s}, {5s, 1s}, {5s, 2s},  {61s, 0s}, {0s, 1s},
    };
    RelaunchPacing pacing;
    int end = 0;
    for (const auto& [ran, pause] : ends)
        EXPECT_EQ(pacing.AfterEnd(ran), pause) << "end " << ++end << ", after " << ran.count() << " s";
}

} // namespace
