// A rack host in remote mode that ends without a word and is started again on the same port, as a
// process of its own beside the shipped DLL.
#include "simulator/cues.h"
#include "tests/support/console/stage.h"
#include "tests/support/stand_in_program.h"
#include "tests/support/wait.h"

#include <functional>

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

} // namespace
