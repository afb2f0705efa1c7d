// From the start in remote mode to the first link.
#include "platform/adapters.h"
#include "simulator/finder.h"
#include "tests/api/tap.h"
#include "tests/support/console/stage.h"
#include "tests/support/network.h"

#include <future>

namespace {

using namespace support;
using namespace testing;

// Each test picks the address and port that the library reads at its start, so the connection is
// not made in a shared SetUp().
class FirstContact : public Stage {
protected:
    FirstContact() : Stage("::0") { settings.adapter = kAdapterName; }

    // The file has to be there before Start(). A failed assertion leaves only this helper, not the
    // test that called it.
    void StartWith(const std::string& address, int port)
    {
        WriteConfig(address, port);
        ASSERT_EQ(Start(), RPX_OK);
    }

    void AwaitFailedAttempt(const std::string& address, int port)
    {
        const std::string line = "RCF Exception - Could not connect to Praxitone. PX IP = " + address +
                                 " port = " + std::to_string(port);
        // Contains() compares whole lines, so the address and port must be traced exactly as they
        // were configured.
        EXPECT_TRUE(Eventually([&] { return Value(TakeTrace(), Contains(line)); })) << line;
    }

    // A probe for the link: only the result code counts, and the mode is dropped.
    int Ask()
    {
        int mode = 0;
        return rpx.GetViewMode(core, &mode);
    }
};

TEST_F(FirstContact, GreetsWithTheConsolesNameAndPortAndReportsNothing)
{
    // The library is given the tap's port instead of the rack host's, so the greeting can be read
    // off the wire and still reach the host.
    wire::Tap tap(host.Port());
    StartWith("127.0.0.1", tap.Port());
    host.Await(Handler::InitNotifier);
    EXPECT_THAT(tap.Take(), ElementsAre(wire::Order(33, 0, {wire::Record({"Front", host.ConsolePort()})})));

    EXPECT_TRUE(Eventually([&] { return tap.Pings() > 0; }));
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(Ask(), RPX_OK);
    EXPECT_FALSE(simulator::FindConsole(kAdapterIPv4, std::chrono::milliseconds(500)));

    host.Vanish();
    // The report names the port from the file, which is the tap's, not the one on which the rack
    // host itself listens.
    EXPECT_THAT(console.TakeThrough("connectionStatus"),
                Contains("connectionStatus 0 127.0.0.1 " + std::to_string(tap.Port()) + " 0 "));
}

TEST_F(FirstContact, IsTriedUntilTheRackHostListensAndTakesTheGreeting)
{
    host.Vanish();
    StartWith("127.0.0.1", host.Port());
    AwaitFailedAttempt("127.0.0.1", host.Port());
    EXPECT_EQ(Ask(), RPX_LINK_DOWN);

    // Set before the host listens again, so that the first greeting is sure to be refused and the
    // second one proves a retry.
    host.Refuse(Handler::InitNotifier);
    host.ComeBack();
    host.Await(Handler::InitNotifier);
    host.AnswerAsUsual();
    host.Await(Handler::InitNotifier);
    // Await() returns when the host has taken the greeting, which may be before the library has
    // its answer.
    EXPECT_TRUE(Eventually([&] { return Ask() == RPX_OK; }));
}

TEST_F(FirstContact, LetsNoRequestOvertakeOrDeadlockTheGreeting)
{
    // The rack host holds its answer to the greeting until the callback has returned.
    host.Intercept(Handler::InitNotifier, [&](auto&) { host.Send(Notifier::NotifyProgress, 1); });
    // The callback runs while the greeting is still unanswered. If the request waited here,
    // callback and greeting would wait for each other, so it has to return RPX_BUSY at once.
    console.During([&](auto&) { EXPECT_EQ(rpx.ShowPlugin(core), RPX_BUSY); });
    StartWith("127.0.0.1", host.Port());
    console.TakeThrough("progress");
    console.During(nullptr);

    EXPECT_EQ(Ask(), RPX_OK);
    // ShowPlugin is missing from the list because a request turned away as busy is never sent.
    EXPECT_THAT(Sent(), ElementsAre("InitNotifier Front", "GetViewMode"));
}

TEST_F(FirstContact, ACallThatWaitsForAGreetingThatFailsAnswersLinkDown)
{
    Event greeted;
    std::promise<void> failing;
    auto failed = failing.get_future().share();
    host.Intercept(Handler::InitNotifier, [&](const simulator::Call&) {
        greeted.Set();
        failed.wait();
        throw std::runtime_error("restarting");
    });
    StartWith("127.0.0.1", host.Port());
    ASSERT_TRUE(greeted.Wait());

    // The request blocks until the greeting has ended, so it needs a thread of its own while this
    // one lets the greeting fail.
    auto showing = std::async(std::launch::async, [&] { return rpx.ShowPlugin(core); });
    // The trace shows that the request has entered the library; only then may the greeting fail.
    EXPECT_TRUE(Eventually([] { return Value(TakeTrace(), Contains(StartsWith("\nRPXShowPlugin"))); }));
    failing.set_value();
    EXPECT_EQ(showing.get(), RPX_LINK_DOWN);
    EXPECT_THAT(Heard(), IsEmpty());
    // The handler refers to locals of this test, so it must be gone before they are.
    host.AnswerAsUsual();
}

TEST_F(FirstContact, WithAFileThatIsWrongGivesWayToTheRackHost)
{
    // Cut to 16 bits this is the host's real port: 5100 + 65536 = 70636 would become 5100 and
    // connect. The failed attempt shows that the number is not wrapped.
    const int wrapping = host.Port() + 65536;
    StartWith("127.0.0.1", wrapping);
    AwaitFailedAttempt("127.0.0.1", wrapping);

    host.Adopt("127.0.0.1", simulator::FindConsole(kAdapterIPv4, kPatience).value().port);
    host.Reconnect();
    EXPECT_EQ(Ask(), RPX_OK);
    // No InitNotifier: a rack host that makes contact itself is not greeted.
    EXPECT_THAT(Sent(), ElementsAre("GetViewMode"));
}

TEST_F(FirstContact, OverIPv6GivesAZoneOnlyToAnAddressThatLacksOne)
{
    const auto adapters = platform::IPv6Adapters();
    const auto adapter = std::ranges::find(adapters, kAdapterName, &platform::IPv6Adapter::description);
    ASSERT_NE(adapter, adapters.end());
    // With a scope id of 7 this gives "fe80::10%7".
    const std::string zoned = kAdapterIPv6 + ('%' + std::to_string(adapter->unicastAddresses.at(0).scopeId));

    settings.flags = RPX_FLAG_IPV6;
    for (const std::string& address : {std::string(kAdapterIPv6), zoned, std::string("127.0.0.1")}) {
        SCOPED_TRACE(address);
        StartWith(address, host.Port());
        host.Await(Handler::InitNotifier);

        host.Adopt(zoned, host.ConsolePort());
        host.Reconnect();
        // The space right after the address shows that the zone is left out of the report,
        // although the host adopted the zoned form.
        EXPECT_THAT(Heard(), ElementsAre(StartsWith("connectionStatus 1 fe80::10 ")));
        EXPECT_EQ(Ask(), RPX_OK);
        ASSERT_EQ(Release(), RPX_OK);
        Forget();
    }

    // The trace gives the address as the file has it, without the zone that was added for
    // connecting.
    StartWith(kAdapterIPv6, 1);
    AwaitFailedAttempt(kAdapterIPv6, 1);
}

} // namespace
