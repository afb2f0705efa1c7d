/*
 * Calls the servant directly, without a network, and checks what it keeps of requests and of
 * announced servers.
 */
#include "remotecontrol/discovery/broadcast_impl.h"

#include <gmock/gmock.h>

namespace {

const rpc::Caller kCaller{"192.0.2.77"};

TEST(BroadcastImpl, RequestsBetweenTwoPollsCountOnce)
{
    BroadcastImpl servant;
    servant.SendDiscoveryPackets();
    servant.SendDiscoveryPackets();
    // Two requests leave one flag, and taking it clears it.
    EXPECT_TRUE(servant.TakeDiscoveryRequest());
    EXPECT_FALSE(servant.TakeDiscoveryRequest());
}

TEST(BroadcastImpl, ARecordIsReplacedOnlyForAnotherPortNameOrVersion)
{
    BroadcastImpl servant;
    // The vendor serves as a marker of which announcement the record came from. An empty address
    // files it under the caller's, which is why `at` finds it.
    const auto vendorAfter = [&](const broadcastDetails& announcement) {
        servant.ServerIsRunningOn(kCaller, announcement);
        return servant.GetHeard().servers.at(kCaller.address).details.vendorId;
    };
    EXPECT_EQ(vendorAfter({"first", "T", "", 0, 0, ""}), "first");
    // Another type alone replaces nothing, and giving the caller's address in full still means the
    // same record.
    EXPECT_EQ(vendorAfter({"repeat", "U", "", 0, 0, kCaller.address}), "first");
    EXPECT_EQ(vendorAfter({"port", "T", "", 0, 5000, ""}), "port");
    EXPECT_EQ(vendorAfter({"name", "T", "FOH", 0, 5000, ""}), "name");
    EXPECT_EQ(vendorAfter({"version", "T", "FOH", 23, 5000, ""}), "version");
    // The lambda has read the table after each announcement, so reading does not clear this.
    EXPECT_TRUE(servant.GetHeard().changed);
}

TEST(BroadcastImpl, EverNewAddressesDoNotGrowTheTable)
{
    BroadcastImpl servant;
    for (int i = 0; i < 1000; ++i)
        servant.ServerIsRunningOn(kCaller, {.address = std::to_string(i)});

    EXPECT_EQ(servant.GetHeard().servers.size(), BroadcastImpl::kMostServers);
    // The newest address is kept, so room is made by dropping another.
    EXPECT_TRUE(servant.GetHeard().servers.contains("999"));
}

} // namespace
