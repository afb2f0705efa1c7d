/*
 * Starts discovery while its adapter has only the other kind of address, then adds the missing one
 * and expects it to be announced.
 */
#include "remotecontrol/discovery/discovery.h"
#include "tests/discovery/announcements.h"
#include "tests/discovery/group_member.h"
#include "tests/doubles/adapters.h"

#include <gmock/gmock.h>

namespace {

using namespace support;

// A link-local address is usually there seconds before DHCP has answered; "0.0.0.0" and "::" would
// lead the rack host nowhere.
TEST(Multicast, WaitsForTheKindOfAddressThatItAnnounces)
{
    for (const bool ipv6 : {false, true}) {
        auto otherKindOnly = doubles::DefaultAdapters();
        // Removes the kind that this round announces, leaving the other.
        ipv6 ? otherKindOnly.ipv6.clear() : otherKindOnly.ipv4.clear();
        doubles::SetAdapters(otherKindOnly);

        GroupMember rackHost;
        Discovery discovery({kAdapterName, "K", "Type 7", "", false, ipv6});
        const int queries = doubles::AdapterQueries();
        discovery.StartDiscovery(5000);
        // Three more reads of the lists show that it keeps looking and has not settled for the
        // address it found.
        EXPECT_TRUE(Eventually([&] { return doubles::AdapterQueries() > queries + 2; }));

        doubles::SetAdapters(doubles::DefaultAdapters());
        ASSERT_TRUE(rackHost.AwaitListener());
        rackHost.Send(GroupMember::kRequest);
        EXPECT_TRUE(rackHost.Await(1, announcements::Nameless(5000, ipv6 ? kAdapterIPv6 : kAdapterIPv4)));
    }
}

} // namespace
