// A rack host in remote mode that ends without a word and is started again on the same port, as a
// process of its own beside the shipped DLL.
#include "rpc/error.h"
#include "simulator/cues.h"
#include "tests/support/console/stage.h"
#include "tests/support/wait.h"

#include <functional>
#include <windows.h>

namespace {

using namespace support;
using namespace testing;

constexpr int kPort = 5100;

/// PraxitoneVLCI.exe --remote kPort, ended at the latest by its destructor.
class StandIn {
public:
    StandIn()
    {
        std::string line = "PraxitoneVLCI.exe --remote " + std::to_string(kPort);
        STARTUPINFOA startup{.cb = sizeof startup};
        PROCESS_INFORMATION started{};
        if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                            &started))
            throw std::runtime_error("PraxitoneVLCI.exe does not start");
        CloseHandle(started.hThread);
        m_process = started.hProcess;
        m_id = started.dwProcessId;
    }
    StandIn(const StandIn&) = delete;

    ~StandIn()
    {
        if (WaitForSingleObject(m_process, 0) == WAIT_TIMEOUT)
            Kill();
        CloseHandle(m_process);
    }

    /// As a task manager ends it.
    void Kill()
    {
        const HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, m_id);
        ASSERT_NE(process, nullptr);
        TerminateProcess(process, EXIT_FAILURE);
        CloseHandle(process);
        AwaitEnd();
    }

    /// As the stand-in ends itself; its cue is heard once it listens.
    void Crash()
    {
        EXPECT_TRUE(Eventually([] {
            try {
                simulator::Cue("crash");
                return true;
            } catch (const rpc::Error&) {
                return false;
            }
        }));
        AwaitEnd();
    }

private:
    // So that its ports are free for the next one.
    void AwaitEnd() { EXPECT_EQ(WaitForSingleObject(m_process, INFINITE), WAIT_OBJECT_0); }

    HANDLE m_process = nullptr;
    DWORD m_id = 0;
};

class RestartedRackHost : public Stage {
protected:
    // The stand-in then says nothing of its own accord, so every completion is a request's.
    RestartedRackHost() { SetEnvironmentVariableA(simulator::kOpeningVariable, "wait"); }
    ~RestartedRackHost() override { SetEnvironmentVariableA(simulator::kOpeningVariable, nullptr); }

    /// Of rack 1, or what the getter answers in its place.
    std::string RackName()
    {
        char name[RPX_NAME_SIZE] = {};
        const int result = rpx.GetRackName(core, 1, name);
        return result == RPX_OK ? name : "result " + std::to_string(result);
    }
};

TEST_F(RestartedRackHost, IsGreetedAgainSoThatGettersAnswerAndCommandsComplete)
{
    auto standIn = std::make_unique<StandIn>();
    WriteConfig("127.0.0.1", kPort);
    ASSERT_EQ(Start(), RPX_OK);
    ASSERT_TRUE(Eventually([&] { return RackName() == "Vocals"; }));
    console.Take();

    for (const auto end : {&StandIn::Kill, &StandIn::Crash}) {
        std::invoke(end, *standIn);
        console.TakeThrough("connectionStatus 0");
        EXPECT_EQ(rpx.ShowPlugin(core), RPX_LINK_DOWN);

        standIn = std::make_unique<StandIn>();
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
