// A mirror of PraxitoneVLCI.exe's in remote mode, a process of its own beside the shipped DLL.
#include "simulator/cues.h"
#include "tests/support/console/stage.h"
#include "tests/support/stand_in_program.h"
#include "tests/support/wait.h"

#include <algorithm>
#include <sstream>

namespace {

using namespace support;
using namespace testing;

constexpr int kPort = 5100;
const std::string kPeer = "192.0.2.20";

class StandInMirror : public Stage {
protected:
    // The stand-in then says nothing of its own accord, so every completion is a request's.
    StandInMirror() { SetEnvironmentVariableA(simulator::kOpeningVariable, "wait"); }
    ~StandInMirror() override { SetEnvironmentVariableA(simulator::kOpeningVariable, nullptr); }

    /// The requests that the stand-in receives until one of them is `last`.
    static Lines CallsThrough(const std::string& last)
    {
        Lines calls;
        EXPECT_TRUE(Eventually([&] {
            std::istringstream answer(simulator::Cue("calls"));
            for (std::string call; std::getline(answer, call);)
                calls.push_back(call);
            return std::ranges::find(calls, last) != calls.end();
        })) << last;
        return calls;
    }
};

TEST_F(StandInMirror, IsRemovedOnceTheRackHostHasSaidThatItsMachineIsBack)
{
    const StandInProgram standIn(kPort);
    WriteConfig("127.0.0.1", kPort);
    ASSERT_EQ(Start(), RPX_OK);
    ASSERT_TRUE(Eventually([&] { return RackName() == "Vocals"; }));

    // Sent the session, in step and mirrored to, as the stand-in then holds it.
    ASSERT_EQ(rpx.PrepareForSessionTransfer(core, kPeer.c_str(), 7, "transfer"), RPX_OK);
    ASSERT_EQ(rpx.SessionTransferComplete(core, kPeer.c_str()), RPX_OK);
    ASSERT_EQ(rpx.AddMirror(core, kPeer.c_str(), 7), RPX_OK);
    ASSERT_EQ(RackName(), "Vocals"); // answered after the commands' completions
    simulator::Cue("mirror " + kPeer + " active");
    simulator::Cue("calls");
    console.Take();

    simulator::Cue("status off");
    EXPECT_THAT(console.Take(),
                ElementsAre("ioBoxStatus 0", "fgsStatus 0", "dawStatus 0", "audioStatus 0",
                            "mirrorStatus " + kPeer + " 2", "sessionRequireSync " + kPeer + " 1",
                            StartsWith("connectionStatus 0")));
    simulator::Cue("status on");
    EXPECT_THAT(console.Take(), ElementsAre(StartsWith("connectionStatus 1")));
    EXPECT_THAT(CallsThrough("RemoveMirror " + kPeer),
                ElementsAre("GetVLMirrorState " + kPeer, "RemoveMirror " + kPeer));

    // The stand-in answers in turn: the removal's completion would come before the command's.
    int result = RPX_BUSY;
    EXPECT_TRUE(Eventually([&] { return (result = rpx.SetRackName(core, 1, "Lead")) != RPX_BUSY; }));
    EXPECT_EQ(result, RPX_OK);
    EXPECT_EQ(RackName(), "Lead");
    EXPECT_THAT(console.Take(), ElementsAre("completion 0", "completion 0"));
}

} // namespace
