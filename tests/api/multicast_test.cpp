// A console that knows no rack host is found by one.
#include "simulator/finder.h"
#include "tests/support/console/stage.h"
#include "tests/support/network.h"
#include "tests/support/wait.h"

namespace {

using namespace support;
using namespace testing;

class Multicast : public Stage {
protected:
    Multicast() : Stage(kAdapterIPv4) {}
};

TEST_F(Multicast, TheRackHostThatFindsTheConsoleIsRememberedAtTheNextStart)
{
    settings.adapter = kAdapterName;
    ASSERT_EQ(Start(), RPX_OK);
    // Without a link at this point, the connection heard further down has to come from what
    // follows the search.
    EXPECT_EQ(rpx.ShowPlugin(core), RPX_LINK_DOWN);

    const auto found = simulator::FindConsole(kAdapterIPv4, kPatience);
    ASSERT_THAT(found, Optional(FieldsAre(_, kAdapterIPv4, "Acme", "Desk", "Front", 23)));
    EXPECT_THAT(TakeTrace(), Not(Contains(HasSubstr("Could not connect"))));
    // Address and port are taken from the search result, not from the settings of the console.
    host.Adopt(found->address, found->port);
    host.Reconnect(/*afterCrash=*/false, /*mirroringPort=*/5200);
    EXPECT_THAT(Heard(),
                ElementsAre("connectionStatus 1 192.0.2.10 " + std::to_string(host.Port()) + " 5200 "));
    // The settings stay as they are for the second start, and no search runs before it.
    ASSERT_EQ(Release(), RPX_OK);

    // Nobody looks for it this time.
    ASSERT_EQ(Start(), RPX_OK);
    EXPECT_EQ(host.Await(Handler::InitNotifier).text, "InitNotifier Front");
    char name[RPX_NAME_SIZE] = {};
    // A getter needs a working link, so its answer shows more than the greeting alone would.
    EXPECT_EQ(rpx.GetRackName(core, 1, name), RPX_OK);
    EXPECT_STREQ(name, "Vocals");
}

} // namespace
