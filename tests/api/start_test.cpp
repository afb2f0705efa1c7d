#include "simulator/finder.h"
#include "tests/support/console/stage.h"
#include "tests/support/network.h"

#include <bit>

namespace {

using namespace support;
using namespace testing;

using Starting = Stage;

TEST(InterfaceVersion, IsKnownBeforeAnyStart)
{
    EXPECT_EQ(rpx.QueryInterfaceVersion(), 23);
}

TEST_F(Starting, NeedsEveryPointerAndLeavesNoStaleHandleBehind)
{
    const auto startWithout = [&](int missing) {
        const auto given = [&](int position, auto* pointer) {
            return position == missing ? nullptr : pointer;
        };
        return rpx.InitEx(given(0, &core), given(1, &settings.callbacks), given(2, &console), 0, given(3, ""),
                          0, given(4, ""), given(5, ""), given(6, ""), given(7, ""), given(8, ""),
                          given(9, ""), 0);
    };
    const RPX_HANDLE stale = reinterpret_cast<RPX_HANDLE>(0xbad);
    for (int missing = 0; missing < 10; ++missing) {
        core = stale;
        EXPECT_EQ(startWithout(missing), RPX_BAD_ARGUMENT) << missing;
        EXPECT_EQ(core, missing == 0 ? stale : nullptr) << missing;
    }
    EXPECT_THAT(TakeTrace(), IsEmpty());

    Connect();
    const RPX_HANDLE live = core;
    EXPECT_EQ(startWithout(1), RPX_BAD_ARGUMENT);
    EXPECT_EQ(core, live);
    EXPECT_EQ(rpx.ShowPlugin(core), RPX_OK);
}

TEST_F(Starting, TracesItsArgumentsAndCallbacks)
{
    const auto line = [&](const std::string& adapter, const std::string& network, const std::string& end) {
        return "\nRPXInitEx : Pointer to receive the Core Handle : " + support::Address(&core) +
               ", pVendorId : V, pConsoleType : T, pConsoleName : N, statusTimeoutInSeconds : 30, "
               "pDefaultSessionFile : S, pRedirectionPath : R, pNicNameForDiscovery  : " +
               adapter + ", isFGNetwork : " + network +
               " Discovery, physicalMemoryThreshold : 80, launchPraxitone: No, pDataPathForKalvo : " +
               folder.Path() + ", connectivity: " + end;
    };
    const Lines names{"progress",
                      "completion",
                      "sessionOrSnapshotDirtyNotify",
                      "sessionLoadedNotify",
                      "crashRecoveryNotify",
                      "audioStatusNotify",
                      "ioBoxStatusNotify",
                      "syncStatusNotify",
                      "fgsStatusNotify",
                      "closeConsoleNotify",
                      "praxitoneNeedsAttentionNotify",
                      "importSessionNotify",
                      "sessionRequireSyncNotify",
                      "mirrorStatusNotify",
                      "dawStatusNotify",
                      "racksConfigChangedNotify",
                      "praxitoneConnectionStatus",
                      "tempoRequest",
                      "racksConfigChangedNotifyEx",
                      "pressAndSpinControlOwnership"};
    const auto slots = std::bit_cast<std::array<void*, 20>>(settings.callbacks);
    Lines expected{line("A", "FG", "IPv6, flags: 0xa6")};
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        expected.push_back("\nRPXInitEx : pCallbackTable->" + names[slot] + "Proc : " +
                           support::Address(slots[slot]) + (names[slot] == "tempoRequest" ? "\n" : ""));
    }
    expected.push_back("KCRPCCore::ReadConfig : " + folder.Path(kConfigFile) +
                       " : not read, eFMFileNotFound");
    const std::string unknownAdapter =
        "KCRPCCore::StartDiscovery : no network adapter has the description \"A\"";

    const std::string data = folder.Path();
    ASSERT_EQ(rpx.InitEx(&core, &settings.callbacks, &console, 30, "S", 80, "R", "V", "T", "N", data.c_str(),
                         "A", 0xa6),
              RPX_OK);
    expected.push_back(unknownAdapter);
    EXPECT_EQ(TakeTrace(), expected);
    expected.pop_back();

    const std::string release = "\nRPXRelease : Core Handle : " + support::Address(core);
    ASSERT_EQ(Release(), RPX_OK);
    EXPECT_THAT(TakeTrace(), ElementsAre(release));

    expected[0] = line("", "Non-FG", "IPv4, flags: 0x0");
    ASSERT_EQ(
        rpx.Init(&core, &settings.callbacks, &console, 30, "S", 80, 0, "R", "V", "T", "N", data.c_str()),
        RPX_OK);
    EXPECT_EQ(TakeTrace(), expected);
}

// The start's first line names the folder as well, but a viewer may cut it before that.
TEST_F(Starting, TracesWhichConfigurationFileItReadsAndWhatItGives)
{
    const auto traced = [&](const char* outcome) {
        return Contains("KCRPCCore::ReadConfig : " + folder.Path(kConfigFile) + " : " + outcome);
    };
    const struct {
        std::optional<std::string> file;
        const char* outcome;
    } cases[] = {
        {std::nullopt, "not read, eFMFileNotFound"},
        {"<Connection><LCPxIP>192.0.2.77</LCPxIP><LCPXTCPPort>5100</LCPXTCPPort></Connection>",
         "PX IP = 192.0.2.77 port = 5100"},
        {"<Connection><LCPxIP></LCPxIP><LCPXTCPPort>0</LCPXTCPPort></Connection>", "PX IP =  port = 0"},
        {"LCPxIP=192.0.2.77", "not read, eXMLParserFailed"},
        {"<Connection>" + std::string(1 << 20, ' ') + "</Connection>", "not read, eGenericErr"},
    };
    for (const auto& [file, outcome] : cases) {
        std::filesystem::remove(folder.Path(kConfigFile));
        if (file)
            folder.Write(kConfigFile, *file);
        ASSERT_EQ(Start(), RPX_OK);
        EXPECT_THAT(TakeTrace(), traced(outcome)) << outcome;
        ASSERT_EQ(Release(), RPX_OK);
    }
}

TEST_F(Starting, TracesAnAdapterNameThatNoAdapterHas)
{
    const struct {
        std::string adapter;
        bool traced;
    } cases[] = {
        {"Intel(R) Ethernet Connection I219-V", true},
        {"stage", true},
        {kAdapterName, false},
        {"STAGE0", false},
        {"localhost", false},
        {"", false},
    };
    for (const auto& [adapter, traced] : cases) {
        settings.adapter = adapter;
        ASSERT_EQ(Start(), RPX_OK);
        const std::string line =
            "KCRPCCore::StartDiscovery : no network adapter has the description \"" + adapter + '"';
        EXPECT_EQ(std::ranges::count(TakeTrace(), line), traced) << adapter;
        ASSERT_EQ(Release(), RPX_OK);
    }
}

TEST_F(Starting, IsStoppedOnlyByAHandleThatIsLive)
{
    Connect();
    const RPX_HANDLE first = core;
    EXPECT_EQ(Start(), RPX_ALREADY_INITIALIZED);
    EXPECT_EQ(core, first);
    EXPECT_THAT(TakeTrace(), IsEmpty());
    EXPECT_EQ(rpx.ShowPlugin(core), RPX_OK);

    for (const RPX_HANDLE stale : {first, reinterpret_cast<RPX_HANDLE>(0xbad)}) {
        ASSERT_EQ(Release(), RPX_OK);
        core = stale;
        ASSERT_EQ(Start(), RPX_OK);
    }
}

TEST_F(Starting, ASecondCoreLeavesTheFirstAlone)
{
    Connect();
    Recorder otherConsole;
    const TempFolder otherFolder;
    RPX_HANDLE other = nullptr;
    ASSERT_EQ(rpx.Init(&other, &settings.callbacks, &otherConsole, 0, "", 0, 0, "", "", "", "",
                       otherFolder.Path().c_str()),
              RPX_OK);
    EXPECT_EQ(rpx.ShowPlugin(other), RPX_LINK_DOWN);
    EXPECT_EQ(rpx.Release(other), RPX_OK);

    EXPECT_EQ(rpx.ShowPlugin(core), RPX_OK);
    EXPECT_THAT(Heard(), ElementsAre("completion 0"));
}

TEST_F(Starting, AfterAFailedStartLetsTheRackHostGoForGood)
{
    using namespace std::chrono_literals;
    settings.adapter = kAdapterName;
    Connect();
    host.Send(Notifier::NotifyPraxitoneStarted, 0, -2);
    EXPECT_THAT(Heard(), ElementsAre("completion 5"));

    // Lost, it is neither reported nor looked for; back, it is neither greeted nor reported.
    host.Vanish();
    EXPECT_FALSE(simulator::FindConsole(kAdapterIPv4, 2s));
    EXPECT_THAT(Heard(), IsEmpty()) << "a ping reported the loss";
    host.ComeBack();
    EXPECT_FALSE(console.IsCalledWithin(2s)) << "a ping found the rack host";
    EXPECT_THAT(Sent(), IsEmpty());

    // Nor is it heeded when it calls back, reports its start or says goodbye.
    const std::string config = folder.Read(kConfigFile);
    host.Reconnect();
    host.Send(Notifier::NotifyPraxitoneStarted, 1234, 0);
    host.SayGoodbye();
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_EQ(folder.Read(kConfigFile), config);
    EXPECT_EQ(rpx.ShowPlugin(core), RPX_NOT_INITIALIZED);
}

} // namespace
