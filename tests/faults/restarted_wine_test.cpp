// A rack host in remote mode that ends without a word and is started again on the same port, as a
// process of its own beside the shipped DLL.
#include "simulator/cues.h"
#include "tests/faults/cable.h"
#include "tests/support/console/stage.h"
#include "tests/support/stand_in_program.h"
#include "tests/support/wait.h"

#include <atomic>
#include <functional>
#include <thread>

namespace {

using namespace support;
using namespace testing;

constexpr int kPort = 5100;

class RestartedRackHost : public Stage {
protected:
    // The stand-in then says nothing of its own accord, so every completion is a request's.
    RestartedRackHost() { SetEnvironmentVariableA(simulator::kOpeningVariable, "wait"); }
    ~RestartedRackHost() override { SetEnvironmentVariableA(simulator::kOpeningVariable, nullptr); }
};

TEST_F(RestartedRackHost, IsGreetedAgainSoThatGettersAnswerAndCommandsComplete)
{
    auto standIn = std::make_unique<StandInProgram>(kPort);
    WriteConfig("127.0.0.1", kPort);
    ASSERT_EQ(Start(), RPX_OK);
    ASSERT_TRUE(Eventually([&] { return RackName() == "Vocals"; }));
    console.Take();

    for (const auto end : {&StandInProgram::Kill, &StandInProgram::Crash}) {
        std::invoke(end, *standIn);
        console.TakeThrough("connectionStatus 0");
        EXPECT_EQ(rpx.ShowPlugin(core), RPX_LINK_DOWN);

        standIn = std::make_unique<StandInProgram>(kPort);
        EXPECT_THAT(console.TakeThrough("connectionStatus"),
                    ElementsAre("connectionStatus 3 127.0.0.1 " + std::to_string(kPort) + " 0 "));
        EXPECT_EQ(RackName(), "Vocals");
        EXPECT_THAT(console.Take(), ElementsAre("completion 0"));
        EXPECT_EQ(rpx.SetRackName(core, 1, "Lead"), RPX_OK);
        EXPECT_THAT(console.TakeThrough("completion"), ElementsAre("completion 0"));
        EXPECT_EQ(RackName(), "Lead");
        console.Take();
    }
}

TEST_F(RestartedRackHost, BehindAPulledCableIsGreetedFirstAndEveryAcceptedCommandEndsOnce)
{
    auto standIn = std::make_unique<StandInProgram>(kPort);
    Cable cable(kPort);
    WriteConfig("127.0.0.1", cable.Port());
    ASSERT_EQ(Start(), RPX_OK);
    ASSERT_TRUE(Eventually([&] { return RackName() == "Vocals"; }));
    console.Take();

    std::atomic<int> accepted = 0, completed = 0;
    console.During([&](const std::string& line) { completed += line.starts_with("completion"); });
    std::atomic<bool> ordering = true;
    std::jthread busyConsole([&] {
        while (ordering)
            accepted += rpx.SetRackName(core, 1, "Lead") == RPX_OK;
    });

    // Nothing answers: the loss is reported within a call's time-out, though calls keep coming.
    cable.Pull();
    console.TakeThrough("connectionStatus 0");
    standIn->Kill();
    standIn = std::make_unique<StandInProgram>(kPort);
    cable.Restore();
    EXPECT_THAT(console.TakeThrough("connectionStatus"),
                Contains("connectionStatus 3 127.0.0.1 " + std::to_string(cable.Port()) + " 0 "));
    ordering = false;
    busyConsole.join();

    EXPECT_TRUE(Eventually([&] { return completed == accepted; })) << completed << " of " << accepted;
    EXPECT_THAT(simulator::Cue("calls"), StartsWith("InitNotifier Front"));
    EXPECT_EQ(rpx.SetRackName(core, 1, "Solo"), RPX_OK);
    EXPECT_TRUE(Eventually([&] { return completed == accepted + 1; }));
    console.During(nullptr);
    EXPECT_EQ(RackName(), "Solo");
    EXPECT_EQ(completed, accepted + 1) << "a command ended twice";
}

} // namespace
