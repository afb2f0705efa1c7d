/*
 * Plays the rack host against a running Discovery: a request to the group starts a burst of six
 * announcements. The tests wait for a listener before they send, since a datagram sent earlier
 * would be lost without a trace. The ping used for that asks for no announcement and leaves the
 * counts alone.
 */
#include "remotecontrol/discovery/discovery.h"
#include "tests/discovery/announcements.h"
#include "tests/discovery/group_member.h"

#include <gmock/gmock.h>

namespace {

using namespace announcements;
using namespace support;
using namespace testing;

const DiscoverySettings kConsole{kAdapterName, "K", "Type 7", "FOH"};

TEST(Multicast, OneRequestGivesSixAnnouncementsOfThePortLastStartedWith)
{
    GroupMember rackHost;
    Discovery discovery(kConsole);
    // The second burst lasts long enough for a seventh announcement of the first to show.
    for (const int port : {5001, 5002}) {
        discovery.StartDiscovery(port);
        ASSERT_TRUE(rackHost.AwaitListener());
        rackHost.Send(GroupMember::kRequest);
        ASSERT_TRUE(rackHost.Await(6, Named(port, "FOH", kAdapterIPv4)));
    }
    // Six of each port: the restart neither repeats the old port nor cuts its burst short.
    EXPECT_THAT(rackHost.Heard(), SizeIs(12));
}

// The group is always IPv4, even where the announced address is IPv6. With "localhost" the rack
// host has to join on the loopback interface to hear anything.
TEST(Multicast, AnnouncesTheAddressOfItsAdapterAndConnectivity)
{
    const struct {
        DiscoverySettings settings;
        const char* network;
        std::string announcement;
    } cases[] = {
        {{kAdapterName, "K", "Type 7", "FOH", false, true}, kAdapterIPv4, Named(5000, "FOH", kAdapterIPv6)},
        {{kAdapterName, "K", "Type 7", ""}, kAdapterIPv4, Nameless(5000, kAdapterIPv4)},
        {{"localhost", "K", "Type 7", "FOH"}, "127.0.0.1", Named(5000, "FOH", "127.0.0.1")},
    };
    for (const auto& [settings, network, announcement] : cases) {
        GroupMember rackHost(network);
        Discovery discovery(settings);
        discovery.StartDiscovery(5000);
        ASSERT_TRUE(rackHost.AwaitListener());
        rackHost.Send(GroupMember::kRequest);
        EXPECT_TRUE(rackHost.Await(1, announcement)) << announcement;
    }
}

TEST(Multicast, MalformedDatagramsNeitherEndItNorCountAsRequests)
{
    GroupMember rackHost;
    Discovery discovery(kConsole);
    discovery.StartDiscovery(5000);
    ASSERT_TRUE(rackHost.AwaitListener());

    // Every beginning of a valid request, one byte longer each time, but never the whole.
    for (std::size_t digits = 2; digits < GroupMember::kRequest.size(); digits += 2)
        rackHost.Send(GroupMember::kRequest.substr(0, digits));
    rackHost.Send("00000000");
    // The first four bytes give the length of the rest, which is far more than the one byte that
    // follows.
    rackHost.Send("ffffffff01");
    rackHost.Send(OneWayCall("03", ""));
    // A text that claims 2147483647 bytes, written ffffff7f, and brings none.
    rackHost.Send(OneWayCall("01", Int(1) + "000000000104ffffff7f02"));

    // An answer to a ping sent after the bad datagrams shows that the listener has got past them,
    // so the emptiness checked next means something.
    ASSERT_TRUE(rackHost.AwaitListener());
    EXPECT_THAT(rackHost.Heard(), IsEmpty());
    rackHost.Send(GroupMember::kRequest);
    EXPECT_TRUE(rackHost.Await(1, Named(5000, "FOH", kAdapterIPv4)));
}

TEST(Multicast, AStopLetsTheBurstFinishButTakesNoMoreRequests)
{
    GroupMember rackHost;
    Discovery discovery(kConsole);
    discovery.StartDiscovery(5000);
    ASSERT_TRUE(rackHost.AwaitListener());
    rackHost.Send(GroupMember::kRequest);
    ASSERT_TRUE(rackHost.Await(1, Named(5000, "FOH", kAdapterIPv4)));

    discovery.StopDiscovery();
    // Sent while the first burst is still running. Had it counted, more than six would arrive.
    rackHost.Send(GroupMember::kRequest);
    ASSERT_TRUE(rackHost.Await(6, Named(5000, "FOH", kAdapterIPv4)));
    EXPECT_THAT(rackHost.Heard(), SizeIs(6));
}

TEST(Multicast, ManyThreadsMayStartAndStopItWhileRequestsArrive)
{
    GroupMember rackHost;
    Discovery discovery(kConsole);
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < 3; ++i) {
            threads.emplace_back([&] {
                for (int round = 0; round < 10; ++round) {
                    discovery.StopDiscovery();
                    // Each thread ends with a start, so whichever call comes last, discovery is
                    // left running.
                    discovery.StartDiscovery(5000);
                }
            });
        }
        for (int i = 0; i < 100; ++i)
            rackHost.Send(GroupMember::kRequest);
    }
    EXPECT_TRUE(rackHost.AwaitListener());
}

} // namespace
