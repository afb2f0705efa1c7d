// Losing and regaining a rack host that has been connected.
#include "simulator/finder.h"
#include "tests/api/wire.h"
#include "tests/support/console/stage.h"
#include "tests/support/network.h"

#include <future>

namespace {

using namespace std::chrono_literals;
using namespace support;
using namespace testing;

class Link : public Stage {
protected:
    // The adapter has to be set before Connect(), which starts the library with these settings.
    // Every test begins with the link up.
    void SetUp() override
    {
        settings.adapter = kAdapterName;
        Connect();
    }

    // The four status reports come first and in this order, the link's own report last. The caller
    // supplies that one because its address and ports differ between a lost link and a goodbye.
    static auto IsLoss(const std::string& report)
    {
        return ElementsAre("ioBoxStatus 0", "fgsStatus 0", "dawStatus 0", "audioStatus 0", report);
    }

    // For an empty address only the start of the tag is matched, which a filled element would
    // match too. A caller that expects it empty must therefore rule out the old address as well.
    static auto Remembers(const std::string& address, int port)
    {
        const std::string element = address.empty() ? "<LCPxIP" : "<LCPxIP>" + address + "<";
        return AllOf(HasSubstr(element), HasSubstr("<LCPXTCPPort>" + std::to_string(port) + "<"));
    }

    // A console is announced only while it has no link, so being found also proves that the link
    // is down.
    void ExpectToBeFound()
    {
        const auto found = simulator::FindConsole(kAdapterIPv4, kPatience);
        ASSERT_TRUE(found);
        EXPECT_THAT(*found, FieldsAre(host.ConsolePort(), kAdapterIPv4, "Acme", "Desk", "Front", 23));
    }
};

TEST_F(Link, IsNotAnnouncedWhileItStands)
{
    EXPECT_FALSE(simulator::FindConsole(kAdapterIPv4, 500ms));
}

TEST_F(Link, LossAndReturnAreEachReportedOnce)
{
    host.Vanish();
    EXPECT_THAT(console.Take(5), IsLoss(LinkReport(RPX_DISCONNECTED)));
    EXPECT_EQ(rpx.ShowPlugin(core), RPX_LINK_DOWN);
    ExpectToBeFound();

    host.ComeBack();
    EXPECT_THAT(console.Take(1), ElementsAre(LinkReport(RPX_CONNECTED_AFTER_NETWORK_FAILURE)));
    EXPECT_THAT(TakeTrace(), Contains(EndsWith("Status : [Connected After Network Failure]")));
    // It cannot tell a rack host that never went away from one that started anew.
    EXPECT_THAT(Sent(), ElementsAre("InitNotifier Front"));
    EXPECT_EQ(rpx.ShowPlugin(core), RPX_OK);
    EXPECT_THAT(Heard(), ElementsAre("completion 0"));
    EXPECT_THAT(Sent(), ElementsAre("ShowPlugin"));
    // Each probe listens for half a second, and the announcements may end a little after the
    // link's return is reported, hence the polling.
    EXPECT_TRUE(Eventually([] { return !simulator::FindConsole(kAdapterIPv4, 500ms); }));
}

TEST_F(Link, ReturnsToARackHostStartedAnewOnlyOnceItKnowsTheConsole)
{
    host.Vanish();
    EXPECT_THAT(console.Take(5), IsLoss(LinkReport(RPX_DISCONNECTED)));

    // It can take the port only because the first host has vanished. It knows no console yet, so
    // the port checked below can only have come from the greeting.
    simulator::RackHost successor("127.0.0.1", host.Port());
    EXPECT_THAT(console.Take(1), ElementsAre(LinkReport(RPX_CONNECTED_AFTER_NETWORK_FAILURE)));
    EXPECT_THAT(successor.TakeCalls(), ElementsAre("InitNotifier Front"));
    EXPECT_EQ(successor.ConsolePort(), host.ConsolePort());

    EXPECT_EQ(RackName(), "Vocals");
    EXPECT_EQ(rpx.SetRackName(core, 1, "Lead"), RPX_OK);
    successor.Settle();
    EXPECT_THAT(console.Take(), ElementsAre("completion 0", "completion 0"));
    EXPECT_THAT(successor.TakeCalls(), ElementsAre("GetRackName 1", "SetRackName 1 Lead"));
}

TEST_F(Link, GreetsARackHostStartedAnewBetweenTwoPingsBeforeARequestReachesIt)
{
    // No ping is sent while a getter waits.
    host.Ignore(Handler::GetViewMode);
    // The open getter keeps the pings away while the hosts are exchanged, so no failed ping can
    // tell the library of the change.
    int mode = 0;
    auto asking = std::async(std::launch::async, [&] { return rpx.GetViewMode(core, &mode); });
    const simulator::Call call = host.Await(Handler::GetViewMode);
    host.Vanish();
    simulator::RackHost successor("127.0.0.1", host.Port());
    // Answered only now, with the successor already on the port, so that whatever the library
    // sends next goes to a host that has not been greeted.
    host.Answer(call);
    EXPECT_EQ(asking.get(), RPX_OK);

    EXPECT_TRUE(Eventually([&] { return RackName() == "Vocals"; }));
    // RackName() may have been tried several times, yet one GetRackName arrives, after the
    // greeting: the earlier tries never reached the successor.
    EXPECT_THAT(successor.TakeCalls(), ElementsAre("InitNotifier Front", "GetRackName 1"));
}

TEST_F(Link, StaysDownAndAnnouncedWhileTheRackHostRefusesTheGreeting)
{
    host.Vanish();
    EXPECT_THAT(console.Take(5), IsLoss(LinkReport(RPX_DISCONNECTED)));

    host.Refuse(Handler::InitNotifier);
    host.ComeBack();
    // A second greeting is sent only after the first was refused, so the checks below see the
    // state after a refusal and not the one before it.
    for (int attempt = 0; attempt < 2; ++attempt)
        host.Await(Handler::InitNotifier);
    EXPECT_EQ(rpx.ShowPlugin(core), RPX_LINK_DOWN);
    EXPECT_THAT(Heard(), IsEmpty());
    ExpectToBeFound();

    host.AnswerAsUsual();
    EXPECT_THAT(console.Take(1), ElementsAre(LinkReport(RPX_CONNECTED_AFTER_NETWORK_FAILURE)));
    EXPECT_EQ(rpx.ShowPlugin(core), RPX_OK);
    EXPECT_THAT(Heard(), ElementsAre("completion 0"));
}

TEST_F(Link, MovesToTheRackHostThatAsksAndIsWatchedThere)
{
    simulator::RackHost other(kAdapterIPv4);
    // This host was never greeted; it is simply told the console's port and makes contact from its
    // side.
    other.Adopt(kAdapterIPv4, host.ConsolePort());
    other.Reconnect(/*afterCrash=*/true, 5200);

    const std::string port = std::to_string(other.Port());
    EXPECT_THAT(Heard(), ElementsAre("connectionStatus 2 192.0.2.10 " + port + " 5200 "));
    EXPECT_THAT(TakeTrace(),
                ElementsAre("KCRPCCore::NotifyPXConnectionStatus: IP Address : [192.0.2.10], Port : [" +
                            port + "], Port for Mirroring : [5200], Status : [Connected After Crash]"));
    // The file follows the link, so the library's next start would look for the new host.
    EXPECT_THAT(folder.Read(kConfigFile), Remembers(kAdapterIPv4, other.Port()));

    int mode = 0;
    EXPECT_EQ(rpx.GetViewMode(core, &mode), RPX_OK);
    EXPECT_THAT(other.TakeCalls(), ElementsAre("GetViewMode"));
    EXPECT_THAT(Sent(), IsEmpty());

    // Waits until the loss is reported, which shows that the new host is the one being watched.
    other.Vanish();
    console.TakeThrough("connectionStatus 0");
}

TEST_F(Link, IsAnsweredWhileTheConsoleThatTheRackHostHadBeforeIsSilent)
{
    // Read before Adopt() replaces the port that the host holds.
    const int ours = host.ConsolePort();
    rpc::test::RawListener silent; // takes the rack host's call, and never answers it
    host.Adopt("127.0.0.1", silent.port());
    // Runs apart from the test's thread, since the call gets no answer and would hold it up.
    host.Later([&] { host.Send(Notifier::NotifyAudioStatus, true); });
    auto held = silent.accept();
    // Once the frame is in, the host is known to be waiting on the silent console when the
    // greeting arrives.
    held.receive_frame();

    // The greeting of a console that comes after it.
    rpc::Client greeter(Handler::name, "127.0.0.1", host.Port());
    // Carries our own port, so the host's calls go to the console under test again.
    PX_INIT_INFORMATION greeting{"Front", ours};
    greeter.call(Handler::InitNotifier, RequestHandle{0}, greeting);

    char name[RPX_NAME_SIZE] = "";
    // The name arrives by a call from the host, so this would fail if the unanswered call to the
    // silent console held up the ones to ours.
    EXPECT_EQ(rpx.GetRackName(core, 1, name), RPX_OK);
    EXPECT_STREQ(name, "Vocals");
}

TEST_F(Link, ToAPortThatIsClosedOrNoneStaysDownUnreported)
{
    wire::Caller rackHost(host.ConsolePort());
    // The last two equal the host's real port in their low 16 bits: for 5100 they are 70636 and
    // -60436. If the library cut them to 16 bits, it would connect.
    for (const int port : {1, 0, host.Port() + 65536, host.Port() - 65536}) {
        // The call itself succeeds; that no connection came of it shows only in the trace and in
        // the requests that follow.
        EXPECT_TRUE(rackHost.Call(30, {port, 0, false}));
        EXPECT_THAT(TakeTrace(),
                    ElementsAre("RCF Exception - Could not connect to Praxitone. PX IP = 127.0.0.1 port = " +
                                std::to_string(port)));
        EXPECT_EQ(rpx.NavigateRack(core, 1), RPX_LINK_DOWN);
    }
    EXPECT_THAT(Heard(), IsEmpty());
    // A failed move leaves the last good address and port in the file.
    EXPECT_THAT(folder.Read(kConfigFile), Remembers("127.0.0.1", host.Port()));
    ExpectToBeFound();

    // The same call with the real port brings the link back, so the port alone made the others
    // fail.
    EXPECT_TRUE(rackHost.Call(30, {host.Port(), 0, false}));
    EXPECT_THAT(Heard(), ElementsAre(LinkReport(RPX_CONNECTED)));
}

TEST_F(Link, IsForgottenAtEveryGoodbye)
{
    for (int time = 0; time < 2; ++time) {
        // Written anew because the first goodbye empties it. The second goodbye comes when no link
        // is left and must still clear the file and report in full.
        WriteConfig("127.0.0.1", host.Port());
        EXPECT_TRUE(wire::Caller(host.ConsolePort()).Call(31, {}));
        // The address is empty, which leaves two spaces in a row.
        EXPECT_THAT(Heard(), IsLoss("connectionStatus 0  0 0 "));
        EXPECT_THAT(folder.Read(kConfigFile), AllOf(Remembers("", 0), Not(HasSubstr("127.0.0.1"))));
    }
    ExpectToBeFound();
}

TEST_F(Link, IsReportedConnectedByTheRackHostOnlyWhileItIsHeld)
{
    host.SayGoodbye();
    Forget();
    // Without a link this message changes nothing: it is not reported, and requests still answer
    // RPX_LINK_DOWN. The same message is reported below, once the host has reconnected.
    host.Send(Notifier::GivePraxitoneMachineStatus, {.connected = true});
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(rpx.ShowPlugin(core), RPX_LINK_DOWN);

    host.Reconnect();
    EXPECT_THAT(Heard(), ElementsAre(LinkReport(RPX_CONNECTED)));
    host.Send(Notifier::GivePraxitoneMachineStatus, {.connected = true});
    EXPECT_THAT(Heard(), ElementsAre(StartsWith("connectionStatus 1")));
}

TEST_F(Link, LetsTheRequestThatEndsItFinish)
{
    host.Intercept(Handler::ShutdownPraxitone, [&](const simulator::Call& call) {
        // The goodbye comes before the answer, so the link ends while Shutdown() is still waiting.
        // The request must nevertheless get its result and its completion.
        host.SayGoodbye();
        host.Answer(call);
    });
    EXPECT_EQ(rpx.Shutdown(core), RPX_OK);
    EXPECT_THAT(Heard(), Contains("completion 0"));
}

} // namespace
