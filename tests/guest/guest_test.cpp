// The DLL as a guest in its host's process: it leaves nothing behind, and keeps nobody from leaving.
#include "tests/support/console/stage.h"
#include "tests/support/network.h"
#include "tests/support/process_census.h"
#include "tests/support/wait.h"

namespace {

using namespace support;

/// A copy under another name, since the stage holds on to the DLL itself.
constexpr const char* kCopy = "Guest.dll";

class Guest : public Stage {
protected:
    Guest() { std::filesystem::copy_file("PraxitoneRemote.dll", folder.Path(kCopy)); }

    void LoadUseAndUnload()
    {
        const HMODULE module = LoadLibraryA(folder.Path(kCopy).c_str());
        ASSERT_NE(module, nullptr);
#define FIND(name) reinterpret_cast<name##_t*>(reinterpret_cast<void*>(GetProcAddress(module, #name)))

        WriteConfig("127.0.0.1", host.Port());
        RPX_HANDLE handle = nullptr;
        ASSERT_EQ(FIND(RPXInitEx)(&handle, &settings.callbacks, &console, 30, "", 80, "", "Acme", "Desk",
                                  "Front", folder.Path().c_str(), kAdapterName, 0),
                  RPX_OK);
        host.Await(Handler::InitNotifier);
        char name[RPX_NAME_SIZE];
        EXPECT_EQ(FIND(RPXGetRackName)(handle, 0, name), RPX_OK);
        host.Send(Notifier::NotifyAudioStatus, true);
        host.SayGoodbye();
        ASSERT_EQ(FIND(RPXRelease)(handle), RPX_OK);
#undef FIND

        FreeLibrary(module);
        ASSERT_EQ(GetModuleHandleA(kCopy), nullptr);
        Forget();
    }

    /// With the stand-in's own threads and sockets for this console gone.
    Census AtRest()
    {
        host.Vanish();
        const Census census = TakeCensus();
        host.ComeBack();
        return census;
    }
};

TEST_F(Guest, TwoHundredVisitsLeaveNothingBehind)
{
    // The first visits fill the system's own caches.
    for (int visit = 0; visit < 5; ++visit)
        ASSERT_NO_FATAL_FAILURE(LoadUseAndUnload());
    const Census before = AtRest();

    constexpr int visits = 200;
    for (int visit = 0; visit < visits; ++visit)
        ASSERT_NO_FATAL_FAILURE(LoadUseAndUnload());
    const Census after = AtRest();

    EXPECT_LE(after.threads, before.threads);
    EXPECT_LE(after.handles, before.handles);
    EXPECT_LE(after.threadSlots, before.threadSlots);
    // Less than one block a visit: the stand-in's containers come and go in the same heaps.
    EXPECT_LT(after.heapBlocks - before.heapBlocks, visits / 10)
        << after.heapBytes - before.heapBytes << " bytes";
}

using GuestDeathTest = Stage;

TEST_F(GuestDeathTest, AHostThatExitsWithoutReleasingDoesNotHang)
{
    const auto exitConnected = [&] {
        Connect();
        std::exit(7);
    };
    const auto exitFromACallback = [&] {
        Connect();
        console.During([](const std::string&) { ExitProcess(7); });
        host.SayGoodbye();
    };
    const auto exitWhileSearching = [&] {
        settings.adapter = kAdapterName;
        WriteConfig(kSilentIPv4, 5000);
        Start();
        std::exit(7);
    };
    EXPECT_EXIT(exitConnected(), testing::ExitedWithCode(7), "");
    EXPECT_EXIT(exitFromACallback(), testing::ExitedWithCode(7), "");
    EXPECT_EXIT(exitWhileSearching(), testing::ExitedWithCode(7), "");
}

} // namespace
