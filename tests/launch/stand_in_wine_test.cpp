// PraxitoneVLCI.exe's cues, heard as its manual, simulator/program/usage.md, says.
#include "rpc/error.h"
#include "simulator/cues.h"
#include "tests/support/launch/launch_stage.h"
#include "tests/support/stand_in_program.h"

#include <functional>

using namespace support;
using namespace testing;

using StandIn = LaunchStage;

TEST_F(StandIn, EachCueOfNewsReachesItsCallback)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    platform::UserKey key;
    std::uint32_t port = 0;
    ASSERT_TRUE(key.Open("Software\\Kalvo\\Kalvo Praxitone") &&
                key.ReadNumber("Praxitone Listening Port", port));
    const std::string machine = "127.0.0.1 " + std::to_string(port) + " 0 Stand-in";
    const auto number = [](const char* callback, int value) {
        return callback + (' ' + std::to_string(value));
    };

    const struct {
        const char* cue;
        Lines heard;
    } cases[] = {
        {"status on", {"connectionStatus 1 " + machine}},
        {"status off",
         {"ioBoxStatus 0", "fgsStatus 0", "dawStatus 0", "audioStatus 0", "connectionStatus 0 " + machine}},
        {"audio on", {"audioStatus 1"}},
        {"audio off", {"audioStatus 0"}},
        {"io-box on", {"ioBoxStatus 1"}},
        {"fgs on", {"fgsStatus 1"}},
        {"daw off", {"dawStatus 0"}},
        {"sync 7", {"syncStatus 7"}},
        {"progress 40", {"progress 40"}},
        {"dirty on", {"sessionOrSnapshotDirty 1 1"}},
        {"dirty off", {"sessionOrSnapshotDirty 0 0"}},
        {"session-loaded", {number("sessionLoaded", RPX_SESSION_LOADED)}},
        {"session-new", {number("sessionLoaded", RPX_SESSION_NEW)}},
        {"import-started", {number("importSession", RPX_IMPORT_STARTED)}},
        {"import-completed", {number("importSession", RPX_IMPORT_COMPLETED)}},
        {"close-console", {"closeConsole"}},
        {"needs-attention", {"praxitoneNeedsAttention"}},
        {"tempo", {"tempoRequest"}},
        {"racks", {"racksConfigChanged 3", "racksConfigChangedEx 3 0 0"}},
        {"mirror 192.0.2.20 active", {number("mirrorStatus 192.0.2.20", RPX_MIRROR_ACTIVE)}},
        {"mirror 192.0.2.20 ended", {number("mirrorStatus 192.0.2.20", RPX_MIRROR_ENDED)}},
        {"mirror 192.0.2.20 broken",
         {number("mirrorStatus 192.0.2.20", RPX_MIRROR_BROKEN), "sessionRequireSync 192.0.2.20 1"}},
        {"require-sync 192.0.2.20", {"sessionRequireSync 192.0.2.20 1"}},
        {"owner 2", {"pressAndSpinControlOwnership 2"}},
    };
    for (const auto& [cue, heard] : cases) {
        rackHost.Cue(cue);
        EXPECT_EQ(console.Take(), heard) << cue;
    }
}

TEST_F(StandIn, AnswersWithTheRequestsThatItHasReceived)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    rackHost.Cue("calls");
    ASSERT_EQ(rpx.RecallSnapshot(core, 2), RPX_OK);
    console.TakeThrough("completion");
    char name[RPX_NAME_SIZE];
    ASSERT_EQ(rpx.GetRackName(core, 1, name), RPX_OK);

    EXPECT_EQ(rackHost.Cue("calls"), "GetListOfSnapshots\nRecallSnapshot 2\nGetRackName 1");
}

TEST_F(StandIn, RefusesACueThatItDoesNotKnowOrCannotRead)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    for (const char* cue :
         {"applause", "audio loud", "sync", "sync 7x", "sync  7", "mirror 192.0.2.20",
          "mirror 192.0.2.20 lost", "calls extra", "calls ", "process-id 3", "require-sync",
          "require-sync not-an-ip", "mirror  active", "mirror not-an-ip active", "find", "find 192.0.2"})
        EXPECT_THROW(simulator::Cue(cue), rpc::Error) << cue;
    EXPECT_THAT(console.Take(), IsEmpty());
}

TEST_F(StandIn, RefusesWhatItsShowLacksAsARackHostDoes)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    RPX_PRESETS_LIST presets;
    const auto getter = [&](int rack) { return rpx.GetListOfPresets(core, rack, 0, 0, &presets); };
    EXPECT_EQ(getter(9), RPX_BAD_ARGUMENT);
    EXPECT_EQ(console.Take(), Lines{"completion 3"});
    EXPECT_EQ(getter(2), RPX_OK);
    EXPECT_EQ(console.Take(), Lines{"completion 0"});

    // What each command completes with; those that the show can carry out make the contrast.
    const struct {
        const char* order;
        std::function<int()> give;
        int result;
    } commands[] = {
        {"a preset for rack 9", [&] { return rpx.LoadPresetByIndex(core, 9, 0, 0, 1); }, RPX_BAD_ARGUMENT},
        {"the fourth preset", [&] { return rpx.LoadPresetByIndex(core, 2, 0, 0, 3); }, RPX_BAD_ARGUMENT},
        {"the second preset", [&] { return rpx.LoadPresetByIndex(core, 2, 0, 0, 1); }, RPX_OK},
        {"a gain of rack 9", [&] { return rpx.SetRackGain(core, 9, RPX_GAIN_INPUT, -6); }, RPX_BAD_ARGUMENT},
        {"a state of rack 9", [&] { return rpx.SetRackState(core, 9, 1, 1, ""); }, RPX_BAD_ARGUMENT},
        {"a state of rack 2", [&] { return rpx.SetRackState(core, 2, 1, 1, ""); }, RPX_OK},
        {"a bypass in rack 9", [&] { return rpx.BypassPlugin(core, 9, 0, 1); }, RPX_BAD_ARGUMENT},
        {"a parameter in rack 9", [&] { return rpx.ControlPluginParameter(core, 9, 0, "EQ10", "gain", 0.5); },
         RPX_BAD_ARGUMENT},
        {"the rack at channel 5", [&] { return rpx.ShowRack(core, 5); }, RPX_BAD_ARGUMENT},
        {"the rack at channel 9", [&] { return rpx.ShowRack(core, 9); }, RPX_OK},
        {"loading Nope", [&] { return rpx.LoadSession(core, "Nope", ""); }, RPX_BAD_ARGUMENT},
        {"loading Nope by force", [&] { return rpx.LoadSessionEX(core, "Nope", 1); }, RPX_BAD_ARGUMENT},
        {"loading Tonight", [&] { return rpx.LoadSessionEX(core, "Tonight", 0); }, RPX_OK},
        {"a session from the template Nope", [&] { return rpx.NewSession(core, "Nope"); }, RPX_BAD_ARGUMENT},
        {"a session from the template Festival", [&] { return rpx.NewSession(core, "Festival"); }, RPX_OK},
    };
    for (const auto& [order, give, result] : commands) {
        EXPECT_EQ(give(), RPX_OK) << order;
        EXPECT_EQ(console.TakeThrough("completion"), Lines{"completion " + std::to_string(result)}) << order;
    }
}

TEST(StandInCommandLine, IsRefusedWithTheUsageWhenItIsNeitherAnOptionNorALaunchLine)
{
    const struct {
        const char* arguments;
        std::string reason;
    } cases[] = {
        {"", "no option given"},
        {"--remote", "--remote needs a port, and nothing after it"},
        {"--remote 5100 5101", "--remote needs a port, and nothing after it"},
        {"--remote port", "not a port from 1 to 65535: port"},
        {"--remote 65536", "not a port from 1 to 65535: 65536"},
        {"--cue", "--cue needs a cue"},
        {"--help me", "neither an option nor a console's launch line: --help me"},
        {"\"C:\\Shows\\Tonight.pxs\" -cDesk",
         "neither an option nor a console's launch line: C:\\Shows\\Tonight.pxs -cDesk"},
    };
    for (const auto& [arguments, reason] : cases) {
        const StandInOutcome outcome = RunStandIn(arguments);
        EXPECT_EQ(outcome.exitCode, 2u) << arguments;
        EXPECT_THAT(outcome.output, StartsWith("PraxitoneVLCI.exe: " + reason + "\n\n")) << arguments;
        EXPECT_THAT(outcome.output, HasSubstr("\n    PraxitoneVLCI.exe --remote PORT ")) << arguments;
    }
}

TEST(StandInOpening, IsRefusedBeforeItListensWhenItHoldsACueThatItCannotPlay)
{
    const struct {
        const char* opening;
        std::string reason;
    } cases[] = {
        {"started,bogus", "no such cue: bogus"},
        {"started,,greet", "no such cue: "},
        {"audio loud", "not on or off: loud"},
        {"wait,require-sync", "require-sync needs a peer's IPv4 or IPv6 address"},
    };
    for (const auto& [opening, reason] : cases) {
        SetEnvironmentVariableA(simulator::kOpeningVariable, opening);
        for (const char* arguments : {"--remote 5100", "-cDesk -t30 -m80 -i15 -r"}) {
            EXPECT_EQ(RunStandIn(arguments),
                      (StandInOutcome{2, "PraxitoneVLCI.exe: STAND_IN_OPENING holds what cannot be played: " +
                                             reason + "\n"}))
                << opening << " with " << arguments;
        }
    }
    SetEnvironmentVariableA(simulator::kOpeningVariable, nullptr);
}

// The library greets again on each new connection, here once the stand-in's port has been shut and
// opened again. Its start report then would pass for the outcome of the console's next command.
TEST_F(StandIn, PlaysItsOpeningOnceForEachConsole)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    rackHost.Cue("vanish");
    EXPECT_THAT(console.TakeThrough("connectionStatus 0"), Not(Contains("completion 0")));
    rackHost.Cue("return");
    EXPECT_THAT(console.TakeThrough("connectionStatus 3"), Not(Contains("completion 0")));

    // An opening played at the greeting goes out before the answer to any later request.
    char name[RPX_NAME_SIZE];
    ASSERT_EQ(rpx.GetRackName(core, 1, name), RPX_OK);
    EXPECT_EQ(console.Take(), Lines{"completion 0"});
}

TEST_F(StandIn, TakesTheRestOfItsCommandLineAsTheCue)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    const struct {
        const char* arguments;
        Lines heard;
    } cases[] = {
        {"--cue audio on", {"audioStatus 1"}},
        {"--cue sync 7", {"syncStatus 7"}},
        {"--cue mirror 192.0.2.20 active", {"mirrorStatus 192.0.2.20 " + std::to_string(RPX_MIRROR_ACTIVE)}},
        {"--cue \"owner 2\"", {"pressAndSpinControlOwnership 2"}},
    };
    for (const auto& [arguments, heard] : cases) {
        EXPECT_EQ(RunStandIn(arguments), (StandInOutcome{0, "\n"})) << arguments;
        EXPECT_EQ(console.Take(), heard) << arguments;
    }
}

TEST_F(StandIn, SaysInWordsWhatStandsInTheWay)
{
    EXPECT_EQ(RunStandIn("--cue calls"),
              (StandInOutcome{
                  1, "no stand-in runs on this computer: nothing takes cues on port 5099 of 127.0.0.1\n"}));

    ASSERT_NO_FATAL_FAILURE(Launch());
    const std::string another = "another stand-in runs on this computer, as process " +
                                rackHost.Cue("process-id") +
                                ": only one can, for each takes its cues on port 5099 of 127.0.0.1\n";
    const struct {
        const char* arguments;
        std::string output;
    } cases[] = {
        {"--cue applause", "no such cue: applause\n"},
        {"--cue sync seven", "not a number: seven\n"},
        {"--cue find 192.0.2.99", "not the IPv4 address of an adapter of this computer: 192.0.2.99\n"},
        {"--remote 5100", another},
    };
    for (const auto& [arguments, output] : cases)
        EXPECT_EQ(RunStandIn(arguments), (StandInOutcome{1, output})) << arguments;
    EXPECT_THAT(console.Take(), IsEmpty());
}

TEST(StandInAlone, SaysThatNoConsoleHasGreetedIt)
{
    const StandInProgram standIn(5100);
    EXPECT_EQ(RunStandIn("--cue audio on"), (StandInOutcome{1, "no console has greeted the stand-in yet\n"}));
}
