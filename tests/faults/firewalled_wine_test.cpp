// A rack host in remote mode, as a process of its own beside the shipped DLL, whose calls to the console
// a firewall on the console's computer drops while its replies on its own port get through.
#include "simulator/cues.h"
#include "tests/faults/firewall.h"
#include "tests/support/console/stage.h"
#include "tests/support/stand_in_program.h"
#include "tests/support/wait.h"

#include <atomic>
#include <iostream>
#include <map>
#include <mutex>

namespace {

using namespace std::chrono_literals;
using namespace support;
using namespace testing;
using Clock = std::chrono::steady_clock;

constexpr int kPort = 5100;
/// A call's time-out.
constexpr auto kCallTimeOut = 10s;

class FirewalledRackHost : public Stage {
protected:
    // The stand-in then says nothing of its own accord, so every completion is a request's.
    FirewalledRackHost() { SetEnvironmentVariableA(simulator::kOpeningVariable, "wait"); }
    ~FirewalledRackHost() override
    {
        console.During(nullptr);
        SetEnvironmentVariableA(simulator::kOpeningVariable, nullptr);
    }

    /// From now on counts the completions by their result.
    void CountCompletions()
    {
        console.During([this](const std::string& line) {
            if (line.starts_with("completion ")) {
                const std::scoped_lock lock(m_lock);
                ++m_completions[std::stoi(line.substr(line.find(' ')))];
            }
        });
    }
    /// How many have come with that result.
    int Completions(int result)
    {
        const std::scoped_lock lock(m_lock);
        return m_completions[result];
    }

    static void Measured(const char* what, Clock::time_point since)
    {
        std::cout << what << " after " << std::chrono::duration<double>(Clock::now() - since).count() << " s"
                  << std::endl;
    }

private:
    std::mutex m_lock;
    std::map<int, int> m_completions;
};

TEST_F(FirewalledRackHost, IsLostWhileItsCallsAreDroppedAndReturnsOnceTheyArrive)
{
    const StandInProgram standIn(kPort);
    WriteConfig("127.0.0.1", kPort);
    ASSERT_EQ(Start(), RPX_OK);
    ASSERT_TRUE(Eventually([&] { return RackName() == "Vocals"; }));
    console.Take();
    CountCompletions();
    const auto report = [](int status) {
        return "connectionStatus " + std::to_string(status) + " 127.0.0.1 " + std::to_string(kPort) + " 0 ";
    };

    Firewall firewall(kPort);
    int accepted = 0;
    for (const char* name : {"Lead", "Solo", "Choir"})
        accepted += rpx.SetRackName(core, 1, name) == RPX_OK;
    EXPECT_EQ(accepted, 3);
    const auto unanswered = Clock::now();
    EXPECT_EQ(RackName(), "result " + std::to_string(RPX_TIMEOUT));

    // Its replies still come, but nothing it sends the console does: it is gone.
    EXPECT_THAT(console.TakeThrough("connectionStatus"), Contains(report(RPX_DISCONNECTED)));
    Measured("lost", unanswered);
    EXPECT_TRUE(Eventually([&] { return Completions(RPX_LINK_DOWN) == accepted; }))
        << Completions(RPX_LINK_DOWN) << " of " << accepted;

    // Greeted anew and asked, it still only replies: the link stays down for longer than a call may wait.
    for (const auto until = Clock::now() + kCallTimeOut + 2s; Clock::now() < until;) {
        EXPECT_EQ(rpx.SetRackName(core, 1, "Lead"), RPX_LINK_DOWN);
        EXPECT_EQ(RackName(), "result " + std::to_string(RPX_LINK_DOWN));
        EXPECT_FALSE(console.IsCalledWithin(1s)) << PrintToString(console.Take());
    }

    firewall.Lift();
    const auto lifted = Clock::now();
    EXPECT_THAT(console.TakeThrough("connectionStatus"),
                ElementsAre(report(RPX_CONNECTED_AFTER_NETWORK_FAILURE)));
    Measured("back", lifted);
    EXPECT_EQ(rpx.SetRackName(core, 1, "Solo"), RPX_OK);
    EXPECT_TRUE(Eventually([&] { return Completions(RPX_OK) == 1; }));
    // A getter reports its result as a completion too.
    EXPECT_EQ(RackName(), "Solo");
    EXPECT_EQ(Completions(RPX_OK), 2) << "a command ended twice";
    EXPECT_EQ(Completions(RPX_LINK_DOWN), accepted) << "a command ended twice";
}

} // namespace
