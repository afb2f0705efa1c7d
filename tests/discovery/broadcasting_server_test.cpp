/*
 * Starts bursts of announcements and listens to them as a member of the group. The expected
 * datagrams come from the helpers in `announcements`, which the first test holds to literal
 * recorded bytes, so that other tests can rely on them. A burst repeats one datagram, and a count
 * of n gives n + 1 of them.
 */
#include "remotecontrol/discovery/broadcasting_server.h"
#include "tests/discovery/announcements.h"
#include "tests/discovery/group_member.h"

#include <gmock/gmock.h>

namespace {

using announcements::Nameless;
using support::kAdapterIPv4;
using namespace testing;

constexpr int kUntilClosed = CBroadcastingServer::kUntilClosed;

class BroadcastingServer : public Test {
protected:
    // An empty console name selects the nameless form, so the port is what tells one burst from
    // another.
    void Start(int port, int count, const char* adapter = kAdapterIPv4)
    {
        server.Start(port, "K", "Type 7", "", 23, adapter, count, "");
    }

    GroupMember rackHost;
    CBroadcastingServer server;
};

TEST_F(BroadcastingServer, SendsTheBytesOfRecordedAnnouncements)
{
    const std::string nameless = "3c00000001060b495f42726f6164636173740000000101000b0000000000000000010491c4"
                                 "0000020000000001040c000000023139322e3136382e312e313002";
    const std::string named = "7f00000001060b495f42726f6164636173740000010101000b0000000000000000010491c4"
                              "00000200000000010401000000024b02000000000104060000000254797065203702000000"
                              "0001040500000002464f4820e4020000010417000000020000000001041600000002666538"
                              "303a3a3163323a3366663a666530343a35303602";

    server.Start(50321, "K", "Type 7", "", 23, kAdapterIPv4, 1, "192.168.1.10");
    server.Start(50321, "K", "Type 7", "FOH \xe4", 23, kAdapterIPv4, 1, "fe80::1c2:3ff:fe04:506");

    // Two are awaited although the count is 1. The port 50321 is 0xc491 and appears as 91c4.
    EXPECT_TRUE(rackHost.Await(2, nameless));
    EXPECT_TRUE(rackHost.Await(2, named));
    EXPECT_EQ(Nameless(50321, "192.168.1.10"), nameless);
    EXPECT_EQ(announcements::Named(50321, "FOH \xe4", "fe80::1c2:3ff:fe04:506"), named);
}

TEST_F(BroadcastingServer, SendsNothingWithoutACountOrAnAdapter)
{
    Start(1, 0);
    Start(2, -2);
    Start(3, 5, "");
    Start(4, 5, "192.0.2.99");
    // Started last, so that the three datagrams of this burst arrive after any that the four
    // refused starts might have sent.
    Start(5, 2);

    ASSERT_TRUE(rackHost.Await(3, Nameless(5, "")));
    EXPECT_THAT(rackHost.Heard(), SizeIs(3));
}

// None of these bursts ends by itself, so the test ends only if the server's destructor ends them.
TEST_F(BroadcastingServer, BurstsOverlapUpToABound)
{
    constexpr int kMost = CBroadcastingServer::kMostBursts;
    for (int port = 0; port < 1000; ++port)
        Start(port, kUntilClosed);

    for (int port = 0; port < kMost; ++port)
        ASSERT_TRUE(rackHost.Await(2, Nameless(port, "")));
    // With every place taken, a further start is dropped instead of displacing a burst that is
    // running.
    EXPECT_THAT(rackHost.Heard(), Not(Contains(Nameless(kMost, ""))));
}

} // namespace
