#include "remotecontrol/discovery/discovery.h"
#include "tests/doubles/adapters.h"
#include "tests/driver/stand_in_driver.h"
#include "tests/support/wait.h"

#include <gmock/gmock.h>

namespace {

using namespace support;

class AudioNetworkAdapters : public testing::Test {
protected:
    static constexpr Mac kOtherMac{0x02, 0, 0, 0, 0, 0x01};
    static constexpr Mac kMac{0x02, 0, 0, 0, 0, 0x02};

    void TearDown() override { doubles::SetAdapters(doubles::DefaultAdapters()); }

    /// Starts it, and waits until it has read the lists that often.
    static void Start(Discovery& discovery, int queries)
    {
        // Counted before the start, so that a read made at once is not missed.
        const int before = doubles::AdapterQueries();
        discovery.StartDiscovery(5000);
        EXPECT_TRUE(Eventually([&] { return doubles::AdapterQueries() >= before + queries; }));
    }

    // Outlives the Discovery that each test makes as a local.
    StandInDriver driver{{{kOtherMac, "Other"}, {kMac, "Stage"}}};
};

TEST_F(AudioNetworkAdapters, WithIPv6AloneTheNodeWaitsForItAndTakesNoOtherIdleAdapter)
{
    doubles::Adapters adapters{.ipv4 = {{"Other", "0.0.0.0", kOtherMac}, {"Stage", "0.0.0.0", kMac}}};
    doubles::SetAdapters(adapters);
    Discovery discovery({.adapterName = "Stage", .audioNetwork = true, .ipv6 = true});
    Start(discovery, 2);
    EXPECT_EQ(driver.OpenAttempts(), 0u);

    // Only now does the named adapter have an IPv6 address. Discovery was started once and has to
    // notice this by itself.
    adapters.ipv6 = {{"Stage", false, {{"fe80::1", 7}}}};
    doubles::SetAdapters(adapters);
    EXPECT_TRUE(Eventually([&] { return driver.IsBound(kMac); }));
}

TEST_F(AudioNetworkAdapters, AnAddressThatDoesNotParseEndsOnlyTheStartThread)
{
    doubles::SetAdapters({.ipv4 = {{"Stage", "no address", kMac}}});
    Discovery discovery({.adapterName = "Stage", .audioNetwork = true});
    Start(discovery, 1);
    // An exception that left the start thread would end the whole program, so getting here is part
    // of the check.
    discovery.StopDiscovery();
    EXPECT_EQ(driver.OpenAttempts(), 0u);
}

} // namespace
