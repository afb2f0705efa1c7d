// Finding, losing and regaining the rack host.
#include "tests/support/console/stage.h"

namespace {

using namespace support;
using namespace testing;

using Link = ConnectedStage;

TEST_F(Link, LossAndReturnAreEachReportedOnce)
{
    host.Vanish();
    EXPECT_THAT(console.Take(5), ElementsAre("ioBoxStatus 0", "fgsStatus 0", "dawStatus 0", "audioStatus 0",
                                             LinkReport(RPX_DISCONNECTED)));
    EXPECT_EQ(rpx.ShowPlugin(core), RPX_LINK_DOWN);

    host.ComeBack();
    EXPECT_THAT(console.Take(1), ElementsAre(LinkReport(RPX_CONNECTED_AFTER_NETWORK_FAILURE)));
    EXPECT_EQ(rpx.ShowPlugin(core), RPX_OK);
    EXPECT_THAT(Heard(), ElementsAre("completion 0"));
    EXPECT_THAT(TakeTrace(), Contains(HasSubstr("Status : [Connected After Network Failure]")));
}

} // namespace
