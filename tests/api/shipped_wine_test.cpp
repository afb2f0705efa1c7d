// What only the DLL itself, on Windows, can show.
#include "tests/support/console/stage.h"
#include "tests/support/import_patch.h"

#include <atomic>

namespace {

using namespace support;
using namespace testing;

using Shipped = Stage;

/// While it lives, the DLL gets no larger block of memory.
class MemoryLimit {
public:
    explicit MemoryLimit(std::size_t limit) { m_limit = limit; }
    ~MemoryLimit() { m_limit = SIZE_MAX; }

private:
    static void* Allocate(std::size_t size) { return size > m_limit ? nullptr : std::malloc(size); }

    static inline std::atomic<std::size_t> m_limit = SIZE_MAX;
    const ImportPatch m_patch{GetModuleHandleA("PraxitoneRemote.dll"), "malloc", Allocate};
};

TEST_F(Shipped, LetsNoExceptionOutWhenMemoryRunsShort)
{
    {
        const MemoryLimit limit(500);
        settings.flags = RPX_FLAG_LAUNCH;
        EXPECT_EQ(Start(), RPX_OUT_OF_MEMORY);
        EXPECT_EQ(core, nullptr);
    }
    settings.flags = 0;
    Connect();

    // No room for a copy of the name, and then none for the message around it.
    const std::string name(100'000, 'x');
    for (const std::size_t size : {name.size(), name.size() + 1}) {
        const MemoryLimit limit(size);
        EXPECT_EQ(rpx.SetRackName(core, 1, name.c_str()), RPX_INTERNAL_ERROR);
    }
    EXPECT_THAT(TakeTrace(), ElementsAre(_, _, "\nKCRPCCore::SetRackName: Remote Call SetRackName failed"));
    EXPECT_EQ(rpx.SetRackName(core, 1, "Lead"), RPX_OK);
    EXPECT_THAT(Sent(), ElementsAre("SetRackName 1 Lead"));
}

TEST_F(Shipped, LooksOnlyAtTheLowByteOfABool)
{
    // A host's compiler may leave anything in the rest of the argument's word.
    using Bypass = int RPX_CALL(RPX_HANDLE, int, int, int);
    Connect();
    EXPECT_EQ(reinterpret_cast<Bypass*>(reinterpret_cast<void*>(rpx.BypassPlugin))(core, 2, 3, 0x100),
              RPX_OK);
    EXPECT_THAT(Sent(), ElementsAre("SetPlugState 2 3 1 0"));

    // So a start with such a word is one in remote mode, which waits for a link, not for a launch.
    using Init = int RPX_CALL(RPX_HANDLE*, const RPX_CALLBACK_TABLE*, void*, int, const char*, int, int,
                              const char*, const char*, const char*, const char*, const char*);
    ASSERT_EQ(Release(), RPX_OK);
    const TempFolder empty;
    EXPECT_EQ(reinterpret_cast<Init*>(reinterpret_cast<void*>(rpx.Init))(&core, &settings.callbacks, &console,
                                                                         0, "", 0, 0x100, "", "", "", "",
                                                                         empty.Path().c_str()),
              RPX_OK);
    EXPECT_EQ(rpx.ShowPlugin(core), RPX_LINK_DOWN);
}

TEST_F(Shipped, WithoutADataPathKeepsItsFileBesideTheHostProgram)
{
    char program[MAX_PATH];
    GetModuleFileNameA(nullptr, program, sizeof program);
    const auto file = std::filesystem::path(program).replace_filename(kConfigFile);
    WriteConfig("127.0.0.1", host.Port());
    std::ofstream(file) << folder.Read(kConfigFile);

    EXPECT_EQ(rpx.Init(&core, &settings.callbacks, &console, 0, "", 0, 0, "", "", "", "", ""), RPX_OK);
    EXPECT_NO_THROW(host.Await(Handler::InitNotifier));
    std::filesystem::remove(file);
    host.SayGoodbye();
    EXPECT_TRUE(std::filesystem::remove(file));
}

TEST_F(Shipped, SkipsTheStatusBlockOnceAfterItsHolderHasDied)
{
    Connect();
    host.Send(Notifier::NotifyPraxitoneStarted, 1234, 0);
    const HANDLE mutex = OpenMutexA(SYNCHRONIZE, FALSE, "Local\\KalvoSharedSystemStatusMutex");
    const auto takeAndEnd = [&] {
        DWORD outcome = WAIT_FAILED;
        std::thread([&] { outcome = WaitForSingleObject(mutex, 0); }).join();
        return outcome;
    };

    RPX_SYSTEM_STATUS status;
    EXPECT_EQ(takeAndEnd(), WAIT_OBJECT_0);
    EXPECT_EQ(rpx.GetSystemStatus(core, &status), RPX_TIMEOUT);
    EXPECT_EQ(rpx.GetSystemStatus(core, &status), RPX_OK);
    EXPECT_EQ(takeAndEnd(), WAIT_OBJECT_0) << "the library has kept the mutex";
    CloseHandle(mutex);
}

} // namespace
