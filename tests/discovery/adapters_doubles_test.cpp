/*
 * Looks up addresses by adapter name in lists that the tests make up, which allows duplicates,
 * unplugged adapters and odd names. Each test replaces the lists for the whole program, and the
 * fixture puts the default ones back afterwards. The IPv4 and hardware lookups settle on the first
 * match, the IPv6 ones on the last that has a link-local address.
 */
#include "remotecontrol/discovery/adapters.h"
#include "tests/doubles/adapters.h"
#include "tests/doubles/code_page.h"

#include <gmock/gmock.h>

namespace {

class ManyAdapters : public testing::Test {
    void TearDown() override { doubles::SetAdapters(doubles::DefaultAdapters()); }
};

TEST_F(ManyAdapters, TheFirstMatchGivesTheIPv4AndHardwareAddresses)
{
    doubles::SetAdapters({.ipv4 = {{"Other", "192.0.2.1", {1}},
                                   {"Twin", "0.0.0.0", {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0xFE}},
                                   {"Twin", "192.0.2.3", {3}},
                                   {"Unplugged", "0.0.0.0", {4}}}});

    EXPECT_EQ(GetNICIPv4Address("Twin"), "0.0.0.0");
    EXPECT_EQ(GetNICMACAddress("0.0.0.0"), "00:1a:2b:3c:4d:fe");
    EXPECT_EQ(GetNICMACAddress("0.0.0.0", "unplugged"), "04:00:00:00:00:00");
    EXPECT_EQ(GetNICMACAddress("192.0.2.3"), "03:00:00:00:00:00");
}

TEST_F(ManyAdapters, TheLastMatchWithALinkLocalAddressGivesItsFirst)
{
    doubles::SetAdapters({.ipv6 = {{"Twin", false, {{"fe80::1", 1}}},
                                   {"Twin", false, {{"2001:db8::2"}, {"fe80::2", 11}, {"fe80::3", 12}}},
                                   {"Twin", false, {}},
                                   {"Twin", true, {{"fe80::4", 4}}},
                                   {"Global", false, {{"2001:db8::fe80"}}}}});

    // Of the four Twins, the last is passed over for its flag and the third for having no address.
    // The second remains, and its first link-local address comes with zone 11.
    EXPECT_EQ(GetNICIPv6Address("Twin"), "fe80::2");
    EXPECT_EQ(GetNICIPv6ScopeSuffix("Twin"), "%11");
    // Ends in fe80 but does not begin with it, so it is not link-local.
    EXPECT_EQ(GetNICIPv6Address("Global"), "::");
    EXPECT_EQ(GetNICIPv6ScopeSuffix("Global"), "");
}

TEST_F(ManyAdapters, LocalhostIsLoopbackEvenBesideAnAdapterOfThatName)
{
    doubles::SetAdapters(
        {.ipv4 = {{"LOCALHOST", "192.0.2.1", {1}}}, .ipv6 = {{"LOCALHOST", false, {{"fe80::1", 1}}}}});
    const int queries = doubles::AdapterQueries();

    EXPECT_EQ(GetNICIPv4Address("LocalHost"), "127.0.0.1");
    EXPECT_EQ(GetNICIPv6Address("LocalHost"), "::1");
    EXPECT_EQ(GetNICIPv6ScopeSuffix("LocalHost"), "");
    // The count has not moved: the name is answered before the lists are read.
    EXPECT_EQ(doubles::AdapterQueries(), queries);
}

TEST_F(ManyAdapters, AreNamedWithoutRegardToTheCaseOfLettersOfOneByteOnly)
{
    // ヂ, whose second byte is the letter a, beside ア, whose second byte is A.
    const doubles::FileNameCodePage japanese(doubles::CodePage::ShiftJis);
    doubles::SetAdapters({.ipv4 = {{"LAN \x83\x41", "192.0.2.1", {1}}, {"LAN \x83\x61", "192.0.2.2", {2}}}});

    EXPECT_EQ(GetNICIPv4Address("lan \x83\x61"), "192.0.2.2");
    // Address and name belong to different adapters, and both have to match.
    EXPECT_EQ(GetNICMACAddress("192.0.2.1", "lan \x83\x61"), "");
}

} // namespace
