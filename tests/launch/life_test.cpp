// The launched rack host's life, from its command line to its end.
#include "tests/support/launch/launch_stage.h"

#include <mutex>

using namespace std::chrono_literals;
using namespace support;
using namespace testing;

using Life = LaunchStage;

// Follows one session in order: launch, a call that is served, a refused release, shutdown, and
// the release that then succeeds.
TEST_F(Life, TheRackHostIsLaunchedServesAndIsShutDown)
{
    settings.redirectionPath = "D:\\Shows";
    ASSERT_NO_FATAL_FAILURE(Launch());
    // The redirection path set above follows -r directly; without one, as in the next test, -r
    // ends the line bare. In the raw string both backslashes before the file name are literal, so
    // both are expected.
    EXPECT_EQ(rackHost.Cue("command-line"),
              '"' + rackHost.ConsoleExecutable() +
                  R"(\..\\PraxitoneVLCI.exe" -cDesk -t30 -m80 -i15 -rD:\Shows)");
    EXPECT_EQ(rackHost.Cue("folder"), rackHost.ConsoleFolder());

    char name[RPX_NAME_SIZE] = {};
    EXPECT_EQ(rpx.GetRackName(core, 0, name), RPX_OK);
    EXPECT_STRNE(name, "");
    // A rack host that is serving has to be shut down first. The refusal leaves the core usable,
    // as the shutdown below needs it.
    EXPECT_EQ(Release(), RPX_RELEASE_REFUSED);
    // Drops the lines heard so far, so that the completion found next belongs to the shutdown.
    console.Take();

    ASSERT_EQ(rpx.Shutdown(core), RPX_OK);
    EXPECT_THAT(console.TakeThrough("completion"), Contains("completion 0"));
    // Shutdown ends the service but not the core: calls are turned away, and the handle still has
    // to be released.
    EXPECT_EQ(Probe(), RPX_NOT_INITIALIZED);
    EXPECT_EQ(Release(), RPX_OK);
    EXPECT_FALSE(rackHost.IsRunning()) << "release waits for a rack host that has agreed to end";
    EXPECT_FALSE(folder.Has(kConfigFile));
}

TEST_F(Life, ALongDefaultSessionIsPassedWholeInQuotesButNotOnRecovery)
{
    // 3 + 400 + 9 = 412 characters, well over MAX_PATH, so a buffer of that size would cut it. The
    // space is why the quotes matter.
    settings.defaultSession = "C:\\" + std::string(400, 's') + " one.show";
    ASSERT_NO_FATAL_FAILURE(Launch());
    EXPECT_THAT(rackHost.Cue("command-line"),
                EndsWith(".exe\" \"" + settings.defaultSession + "\" -cDesk -t30 -m80 -i15 -r"));

    Crash();
    // Waits for the recovery, so that the next cue is answered by the relaunched process and not
    // the crashed one.
    console.TakeThrough("crashRecovery 2");
    EXPECT_THAT(rackHost.Cue("command-line"), EndsWith(".exe\" recover -cDesk -t30 -m80 -i15 -r"));
}

// Three rounds on one core show that a recovery leaves the library ready for the next crash.
TEST_F(Life, EveryCrashIsReportedAndRecoveredFrom)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    for (int crashes = 1; crashes <= 3; ++crashes) {
        Crash();
        // A ping may notice the loss before the watcher does, and add its own reports.
        const Lines untilCrash = console.TakeThrough("crashRecovery");
        EXPECT_THAT(untilCrash, Contains("audioStatus 0"));
        EXPECT_THAT(untilCrash, Contains("crashRecovery 1 -1"));
        EXPECT_THAT(console.TakeThrough("crashRecovery"), ElementsAre("crashRecovery 2 0"));
        // The first launch and one for each crash: 4 after the third round.
        EXPECT_EQ(rackHost.Launches(), 1 + crashes);

        RPX_SYSTEM_STATUS status{};
        EXPECT_EQ(rpx.GetSystemStatus(core, &status), RPX_OK);
        // The new rack host comes up with its audio off, in line with the "audioStatus 0" reported
        // at the crash; turning it on again is left to the console.
        EXPECT_EQ(status.audio, RPX_UNIT_OFF);
        ASSERT_EQ(rpx.TurnAudioON(core), RPX_OK);
        EXPECT_THAT(console.TakeThrough("completion"), Contains("completion 0"));
    }
}

TEST_F(Life, ACrashBeforeTheStartReportIsRecoveredFrom)
{
    const struct {
        const char* opening;
        Lines heard; ///< before the crash
    } cases[] = {
        {"mute", {}},                               // the library waits for its port
        {"attention", {"praxitoneNeedsAttention"}}, // the library has greeted it
    };
    for (const auto& [opening, heard] : cases) {
        const int before = rackHost.Launches();
        rackHost.SetOpening(opening);
        ASSERT_EQ(Start(), RPX_OK);
        EXPECT_EQ(console.Take(heard.size()), heard) << opening;
        // Set before the kill, because the relaunch may follow at once and has to find the normal
        // opening.
        rackHost.SetOpening("started");
        rackHost.Kill(EXIT_FAILURE);

        // A ping may notice the loss before the watcher does, and add its own reports.
        const Lines untilCrash = console.TakeThrough("crashRecovery");
        EXPECT_THAT(untilCrash, Contains("audioStatus 0")) << opening;
        EXPECT_THAT(untilCrash, Contains("crashRecovery 1 -1")) << opening;
        EXPECT_THAT(console.TakeThrough("crashRecovery"), ElementsAre("crashRecovery 2 0")) << opening;
        // One launch by Start and one by the recovery: from 0 to 2 in the first case, from 2 to 4
        // in the second.
        EXPECT_EQ(rackHost.Launches(), before + 2) << opening;
        EXPECT_THAT(rackHost.Cue("command-line"), HasSubstr(".exe\" recover -cDesk ")) << opening;
        EXPECT_EQ(RackName(), "Vocals") << opening;

        rackHost.Cue("exit");
        // Release is tried again until the library has noticed that the process ended.
        ASSERT_TRUE(Eventually([&] { return Release() == RPX_OK; })) << opening;
        console.Take();
    }
}

// The report was on its way when the rack host ended.
TEST_F(Life, AStartReportFromARackHostThatHasEndedIsNoStart)
{
    // The exit code decides what the end means: success is a plain end with no relaunch, failure a
    // crash that is reported and followed by a second launch. The launches include the one that
    // the case itself begins with.
    const struct {
        std::uint32_t exitCode;
        Lines heard;
        int launches;
    } cases[] = {
        {EXIT_SUCCESS, {}, 1},
        {EXIT_FAILURE, {"audioStatus 0", "crashRecovery 1 -1"}, 2},
    };
    for (const auto& [exitCode, heard, launches] : cases) {
        const int before = rackHost.Launches();
        ASSERT_NO_FATAL_FAILURE(LaunchStandIn());
        // Kept before the kill, since a relaunch would put another process's number in its place.
        const std::uint32_t launched = rackHost.ProcessId();
        rackHost.Kill(exitCode);
        host.Send(Notifier::NotifyPraxitoneStarted, launched, 0);

        EXPECT_EQ(console.Take(heard.size()), heard) << exitCode;
        // Had the late report been taken for a start, the core would now count as ready.
        EXPECT_EQ(Probe(), RPX_NOT_READY) << exitCode;
        EXPECT_TRUE(Eventually([&] { return rackHost.Launches() == before + launches; })) << exitCode;
        ASSERT_EQ(Release(), RPX_OK);
    }
}

// Records when each crash is reported and compares that with the launch that follows it.
TEST_F(Life, ARackHostThatCannotStartIsLaunchedAgainAfterGrowingPausesThatReleaseCutsShort)
{
    using Clock = std::chrono::steady_clock;
    std::mutex mutex;
    std::vector<Clock::time_point> crashes;
    // The callback can run while the test thread is counting, so both sides take the lock.
    console.During([&](const std::string& line) {
        if (line.starts_with("crashRecovery 1")) {
            const std::scoped_lock lock(mutex);
            crashes.push_back(Clock::now());
        }
    });
    const auto crashed = [&] {
        const std::scoped_lock lock(mutex);
        return crashes.size();
    };

    rackHost.LetNoneStart();
    ASSERT_EQ(Start(), RPX_OK);
    // At once, then after a second, then after two; the fourth crash is followed by a pause of four.
    const std::chrono::seconds pauses[] = {0s, 1s, 2s};
    // Three pauses lie between four crashes. The earliest that the fourth can come is 0 + 1 + 2 =
    // 3 seconds after the first.
    ASSERT_TRUE(Eventually([&] { return crashed() == std::size(pauses) + 1; }));
    EXPECT_EQ(Release(), RPX_OK);
    const auto released = Clock::now();

    const auto launched = rackHost.LaunchTimes();
    ASSERT_EQ(launched.size(), std::size(pauses) + 1);
    // Crash n is paired with launch n + 1: the third launch comes at least one second after the
    // second crash. These are lower bounds, so a slow machine does not fail them.
    for (std::size_t crash = 0; crash < std::size(pauses); ++crash)
        EXPECT_GE(launched[crash + 1] - crashes[crash], pauses[crash]) << "after crash " << crash + 1;
    // The fourth pause would last until four seconds after the last crash; a release that returns
    // sooner has cut it short.
    EXPECT_LT(released, crashes.back() + 4s) << "release waited for the pause to end";
    Lines eachCrashOnce;
    for (std::size_t crash = 0; crash < launched.size(); ++crash)
        eachCrashOnce.insert(eachCrashOnce.end(), {"audioStatus 0", "crashRecovery 1 -1"});
    // Four crashes give exactly eight lines, with no completion and no recovery among them.
    EXPECT_EQ(console.Take(), eachCrashOnce);
}

// The second crash is the one that matters, as it is followed by a pause in which a late report
// can arrive.
TEST_F(Life, AStartReportOnItsWayWhenTheRackHostEndedLeavesTheRelaunchDue)
{
    ASSERT_NO_FATAL_FAILURE(LaunchStandIn());
    rackHost.Kill(EXIT_FAILURE);
    console.TakeThrough("crashRecovery 1");
    ASSERT_TRUE(Eventually([&] { return rackHost.Launches() == 2; }));
    const std::uint32_t second = rackHost.ProcessId();
    rackHost.Kill(EXIT_FAILURE);
    console.TakeThrough("crashRecovery 1");

    // It comes during the pause before the next launch.
    host.Send(Notifier::NotifyPraxitoneStarted, second, 0);
    // The report names the second process, which has ended, so it must not cancel the third
    // launch.
    EXPECT_TRUE(Eventually([&] { return rackHost.Launches() == 3; }));
    EXPECT_EQ(Probe(), RPX_NOT_READY);
    // A report taken for a start would have shown up here as a completion or a recovery.
    EXPECT_THAT(console.Take(), IsEmpty());
}

// Both cues take the link down while the process lives on. Shutdown then has no way to reach it,
// and release, refused for a rack host that serves, is allowed.
TEST_F(Life, ARackHostThatNoShutdownCanReachIsLeftRunningByRelease)
{
    for (const char* cue : {"goodbye", "vanish"}) {
        ASSERT_NO_FATAL_FAILURE(Launch());
        rackHost.Cue(cue);
        EXPECT_THAT(console.TakeThrough("connectionStatus").back(), StartsWith("connectionStatus 0")) << cue;

        EXPECT_EQ(rpx.Shutdown(core), RPX_LINK_DOWN) << cue;
        EXPECT_EQ(Release(), RPX_OK) << cue;
        EXPECT_TRUE(rackHost.IsRunning()) << cue;
        // Release left the process running, so the test ends it before the next round launches
        // another.
        rackHost.EndAll();
        console.Take();
    }
}

// An exit of its own accord leaves the core not ready, and brings neither a crash report nor a
// second launch.
TEST_F(Life, ACleanExitIsNoCrash)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    rackHost.Cue("exit");

    EXPECT_TRUE(Eventually([&] { return Probe() == RPX_NOT_READY; }));
    EXPECT_EQ(Release(), RPX_OK);
    EXPECT_THAT(console.Take(), Not(Contains(StartsWith("crashRecovery"))));
    EXPECT_EQ(rackHost.Launches(), 1);
}

TEST_F(Life, AFailedStartIsReportedAsOneAndEndsTheRackHost)
{
    rackHost.SetOpening("failed");
    // Start succeeds because the process was launched; the failure arrives later as a completion,
    // and the core still has to be released.
    ASSERT_EQ(Start(), RPX_OK);

    EXPECT_THAT(console.TakeThrough("completion"), ElementsAre("completion 5"));
    EXPECT_EQ(Probe(), RPX_NOT_INITIALIZED);
    EXPECT_TRUE(Eventually([&] { return !rackHost.IsRunning(); })) << "it ends by itself";
    EXPECT_EQ(Release(), RPX_OK);
}

TEST_F(Life, AFailedStartAfterACrashIsNoRecovery)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    // Changed after the first launch and before the crash, so that it is the relaunched rack host
    // that fails.
    rackHost.SetOpening("failed");
    Crash();

    console.TakeThrough("crashRecovery 1");
    // The failure ends the recovery with the same completion as a failed first start, in place of
    // a "crashRecovery 2".
    EXPECT_THAT(console.TakeThrough("completion"), ElementsAre("completion 5"));
    EXPECT_EQ(Probe(), RPX_NOT_INITIALIZED);
    EXPECT_EQ(Release(), RPX_OK);
}

TEST_F(Life, ASecondStartReportLeavesOneWatcher)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    rackHost.Cue("started");
    EXPECT_THAT(console.Take(), ElementsAre("completion 0"));

    Crash();
    // A watcher for each start report would notice the same crash twice, and could launch twice as
    // well.
    EXPECT_THAT(console.TakeThrough("crashRecovery 2"), Contains("crashRecovery 1 -1").Times(1));
    EXPECT_EQ(rackHost.Launches(), 2);
}

TEST_F(Life, WhatCannotBeLaunchedFailsTheStart)
{
    // Put between quotes, this text would end the argument after "a" and turn -x into a switch of
    // its own, so it is refused before any launch.
    settings.defaultSession = "a\" -x \"b";
    EXPECT_EQ(Start(), RPX_BAD_ARGUMENT);
    settings.defaultSession = "";

    rackHost.SpoilRackHost();
    EXPECT_EQ(Start(), RPX_INTERNAL_ERROR);
    EXPECT_THAT(TakeTrace(), Contains(StartsWith("CreateProcess failed. Error code : ")));

    rackHost.RemoveRackHost();
    EXPECT_EQ(Start(), RPX_EXECUTABLE_MISSING);
    // Error code 2 is ENOENT, no such file. The trace also gives the path that was looked for.
    EXPECT_THAT(TakeTrace(),
                IsSupersetOf<std::string>({"_access failed. Error code : 2",
                                           rackHost.ConsoleExecutable() + "\\..\\\\PraxitoneVLCI.exe"}));
    EXPECT_EQ(core, nullptr);
    EXPECT_EQ(rackHost.Launches(), 0);
}

TEST_F(Life, AFailedRelaunchLeavesACoreThatCanBeReleased)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    rackHost.RemoveRackHost();
    rackHost.Cue("crash");

    // The relaunch fails while the test goes on, so the state is polled. The core is left
    // uninitialized but still needs its release.
    EXPECT_TRUE(Eventually([&] { return Probe() == RPX_NOT_INITIALIZED; }));
    EXPECT_EQ(Release(), RPX_OK);
}

TEST_F(Life, WithIPv6TheRackHostIsStillReachedAndCallsBack)
{
    settings.flags |= RPX_FLAG_IPV6;
    settings.adapter = "stage0";
    ASSERT_NO_FATAL_FAILURE(Launch());
    EXPECT_EQ(Probe(), RPX_OK);
}

// Runs the same script at the first start and after a crash; just the closing report differs. Two
// requests have to give two callbacks, not one merged.
TEST_F(Life, EachAttentionMessageGivesOneCallbackAtTheStartAndAfterACrash)
{
    const auto askTwiceThenStart = [&](const char* report) {
        rackHost.Cue("attention");
        rackHost.Cue("attention");
        EXPECT_THAT(console.Take(2), ElementsAre("praxitoneNeedsAttention", "praxitoneNeedsAttention"));
        rackHost.Cue("started");
        EXPECT_THAT(console.Take(1), ElementsAre(report));
    };

    rackHost.SetOpening("wait");
    ASSERT_EQ(Start(), RPX_OK);
    askTwiceThenStart("completion 0");

    Crash();
    // Takes the crash's own lines first, since the script expects the attention callbacks to come
    // next.
    console.TakeThrough("crashRecovery 1");
    askTwiceThenStart("crashRecovery 2 0");
}

TEST_F(Life, AnotherCoresReleaseLeavesTheAttentionWindowListening)
{
    rackHost.SetOpening("wait");
    ASSERT_EQ(Start(), RPX_OK);
    // Once it takes cues, the one that the other core launches is the one to refuse to start.
    rackHost.Cue("command-line");

    // A recorder and a folder of its own keep the second core's callbacks and files apart from the
    // first's.
    Recorder otherConsole;
    const TempFolder otherFolder;
    RPX_HANDLE other = nullptr;
    ASSERT_EQ(rpx.InitEx(&other, &settings.callbacks, &otherConsole, settings.statusTimeout, "",
                         settings.memoryThreshold, "", "", "Desk", "", otherFolder.Path().c_str(), "",
                         RPX_FLAG_LAUNCH),
              RPX_OK);
    ASSERT_EQ(rpx.Release(other), RPX_OK);

    rackHost.Cue("attention");
    EXPECT_THAT(console.Take(1), ElementsAre("praxitoneNeedsAttention"));
}

TEST_F(Life, ReleaseDoesNotWaitForARackHostThatIsStarting)
{
    for (const char* opening : {"mute", "wait"}) {
        rackHost.SetOpening(opening);
        ASSERT_EQ(Start(), RPX_OK);
        // An answered cue shows that the process is up, so release meets a running rack host that
        // has not yet reported its start.
        rackHost.Cue("command-line");
        EXPECT_EQ(Probe(), RPX_NOT_READY);

        EXPECT_EQ(Release(), RPX_OK);
        EXPECT_TRUE(rackHost.IsRunning());
        rackHost.EndAll();
    }
}

TEST_F(Life, ReleaseDoesNotWaitForARackHostThatIsRecovering)
{
    ASSERT_NO_FATAL_FAILURE(Launch());
    // Set after the launch, so that the first rack host starts normally and its successor stays
    // waiting during the release.
    rackHost.SetOpening("wait");
    Crash();

    EXPECT_EQ(Release(), RPX_OK);
    EXPECT_TRUE(rackHost.IsRunning());
}
