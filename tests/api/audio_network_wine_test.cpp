// The shipped DLL as a node of the audio network, with its imports pointed at the stand-in driver.
#include "tests/driver/stand_in_driver.h"
#include "tests/support/console/stage.h"
#include "tests/support/network.h"
#include "tests/support/wait.h"

#include <windows.h>

namespace {

using namespace support;
using namespace testing;
using namespace std::string_literals;

class AudioNetwork : public Stage {
protected:
    static constexpr Mac kMac = std::to_array(kAdapterMac);

    AudioNetwork() : Stage(kAdapterIPv4) {}
    /// The core goes before the driver that it may have open.
    void TearDown() override { EXPECT_EQ(Release(), RPX_OK); }

    // Waits until the node has bound the adapter, since a question asked earlier would find nobody
    // to answer it.
    Frame ConnectionInfo()
    {
        EXPECT_TRUE(Eventually([&] { return driver.IsBound(kMac); }));
        return driver.Ask(kMac, ConnectionInfoCommand(kMac));
    }

    // A member here is destroyed before the base class Stage, which is why TearDown() releases the
    // core first. The DLL must already be loaded for its handle to be found.
    StandInDriver driver{{{kMac, "Stage"}}, GetModuleHandleA("PraxitoneRemote.dll")};
};

TEST_F(AudioNetwork, TheRackHostLearnsThePortFromTheNodeWhichRunsOnlyWithoutALink)
{
    settings.adapter = kAdapterName;
    settings.flags = RPX_FLAG_AUDIO_NETWORK;
    ASSERT_EQ(Start(), RPX_OK);

    const Frame answer = ConnectionInfo();
    // The port differs from run to run, so it is taken from the answer and put into the expected
    // frame. All other bytes are fixed.
    const Frame port{answer.at(40), answer.at(41)};
    const Frame body = Join(Hex("0000 0000"), port, Hex("0100 0000 0a0200c0"), Frame(8 + 24), Hex("1500"),
                            "Acme:;Desk:;Front:;23"s, "X.Y.ZELK"s, Hex("0100"));
    EXPECT_EQ(answer, ProtocolFrame(kPeerMac, kMac, "0900 0101 0700 0b00 018c", body));

    // The rack host knows the port from the frame alone, so the link proves that the announced one
    // is right.
    host.Adopt(kAdapterIPv4, AnnouncedPort(answer));
    host.Reconnect();
    EXPECT_THAT(Heard(), ElementsAre(StartsWith("connectionStatus 1 192.0.2.10 ")));
    // With the link up the node has closed the adapter. After the goodbye it must open it again
    // and announce the same port.
    EXPECT_EQ(driver.OpenDevices(), 0u);

    char name[RPX_NAME_SIZE] = {};
    EXPECT_EQ(rpx.GetRackName(core, 1, name), RPX_OK);
    EXPECT_STREQ(name, "Vocals");

    host.SayGoodbye();
    EXPECT_EQ(ConnectionInfo(), answer);
}

} // namespace
