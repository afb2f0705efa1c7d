#include "remotecontrol/discovery/discovery.h"
#include "tests/driver/stand_in_driver.h"
#include "tests/support/network.h"
#include "tests/support/wait.h"

#include <gmock/gmock.h>

namespace {

using namespace support;
using namespace std::string_literals;

class AudioNetwork : public testing::Test {
protected:
    static constexpr Mac kMac = std::to_array(kAdapterMac);

    static DiscoverySettings Console(bool ipv6 = false) { return {kAdapterName, "K", "T", "N", true, ipv6}; }

    // Waits for the binding first, because the node opens the driver some time after
    // StartDiscovery has returned.
    Frame ConnectionInfo()
    {
        EXPECT_TRUE(Eventually([&] { return driver.IsBound(kMac); }));
        return driver.Ask(kMac, ConnectionInfoCommand(kMac));
    }

    StandInDriver driver{{{{0x02, 0, 0, 0, 0, 0x09}, "Other"}, {kMac, "Stage"}}};
};

TEST_F(AudioNetwork, TheNodeOnTheNamedAdapterTellsWhereTheConsoleListens)
{
    // One kind of address is filled in per row, and the bytes of the other stay zero.
    const std::pair<bool, const char*> cases[] = {
        {false, "0100 0000 0a0200c0 0000000000000000"},
        {true, "0200 0000 00000000 0000000000000010"},
    };
    for (const auto& [ipv6, addresses] : cases) {
        Discovery discovery(Console(ipv6));
        discovery.StartDiscovery(0xc351);

        // The port 0xc351 appears as 51c3, low byte first.
        const Frame body = Join(Hex("0000 0000 51c3"), Hex(addresses), Frame(24), Hex("0b00"), "K:;T:;N:;23"s,
                                "X.Y.ZELK"s, Hex("0100"));
        EXPECT_EQ(ConnectionInfo(), ProtocolFrame(kPeerMac, kMac, "0900 0101 0700 0b00 018c", body)) << ipv6;
    }
    EXPECT_EQ(driver.OpenDevices(), 0u);
}

TEST_F(AudioNetwork, EachStartTriesAgainAndAStopLetsGoOfTheDriver)
{
    Discovery discovery(Console());
    // A stop without a start has to do nothing.
    discovery.StopDiscovery();

    driver.SetCondition({.present = false});
    discovery.StartDiscovery(5000);
    ASSERT_TRUE(Eventually([&] { return driver.OpenAttempts() > 0; }));

    driver.SetCondition({});
    for (const int port : {5001, 5002}) {
        discovery.StartDiscovery(port);
        // Asks repeatedly, since the node of the previous start may still give the old port.
        EXPECT_TRUE(Eventually([&] { return AnnouncedPort(ConnectionInfo()) == port; }));
    }

    discovery.StopDiscovery();
    // Checked without waiting: the device has to be closed by the time StopDiscovery returns.
    EXPECT_EQ(driver.OpenDevices(), 0u);
}

} // namespace
