/*
 * Looks up the adapter that the test environment provides, and loopback, through the system's own
 * lists.
 */
#include "remotecontrol/discovery/adapters.h"
#include "tests/support/network.h"

#include <gmock/gmock.h>

namespace {

TEST(Adapters, AreFoundByNameInAnyLetterCase)
{
    EXPECT_EQ(GetNICIPv4Address("STAGE0"), support::kAdapterIPv4);
    EXPECT_EQ(GetNICIPv6Address("Stage0"), support::kAdapterIPv6);
    // The zone is the interface's index, which the system assigns, so either number will do.
    EXPECT_THAT(GetNICIPv6ScopeSuffix("stage0"), testing::AnyOf("%2", "%3"));
    EXPECT_EQ(GetNICMACAddress(support::kAdapterIPv4), "02:00:00:00:00:10");
}

TEST(Adapters, LocalhostIsLoopbackWithoutZoneOrHardware)
{
    EXPECT_EQ(GetNICIPv4Address("LocalHost"), "127.0.0.1");
    EXPECT_EQ(GetNICIPv6Address("LocalHost"), "::1");
    EXPECT_EQ(GetNICIPv6ScopeSuffix("LocalHost"), "");
    // Loopback has no hardware address, which gives an empty text rather than zeros.
    EXPECT_EQ(GetNICMACAddress("127.0.0.1"), "");
}

TEST(Adapters, ANameThatMatchesOnlyInPartGivesTheDefaults)
{
    // Nothing, a beginning of the real name, and the name with one character more.
    for (const char* name : {"", "stage", "stage00"}) {
        EXPECT_EQ(GetNICIPv4Address(name), "0.0.0.0");
        EXPECT_EQ(GetNICIPv6Address(name), "::");
        EXPECT_EQ(GetNICIPv6ScopeSuffix(name), "");
    }
}

} // namespace
