// What only the DLL itself, on Windows, can show.
#include "tests/support/console/stage.h"
#include "tests/support/import_patch.h"

#include <atomic>
#include <thread>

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

/// While it lives, the DLL's heap hands out so many bytes in all to the thread that made it, and after
/// that nothing, as a heap does once the address space has run out. Other threads are served as usual.
class HeapRunsDry {
public:
    explicit HeapRunsDry(std::size_t budget) : m_budget(budget)
    {
        m_left = budget;
        m_thread = GetCurrentThreadId();
    }
    ~HeapRunsDry() { m_thread = 0; }

    std::size_t Taken() const { return m_budget - m_left; }

private:
    static bool Take(std::size_t size)
    {
        if (GetCurrentThreadId() != m_thread)
            return true;
        if (size > m_left) {
            m_left = 0;
            return false;
        }
        m_left -= size;
        return true;
    }
    static void* Allocate(std::size_t size) { return Take(size) ? std::malloc(size) : nullptr; }
    static void* AllocateZeroed(std::size_t count, std::size_t size)
    {
        return Take(count * size) ? std::calloc(count, size) : nullptr;
    }
    static void* Reallocate(void* block, std::size_t size)
    {
        return Take(size) ? std::realloc(block, size) : nullptr;
    }

    static inline std::atomic<DWORD> m_thread = 0;
    static inline std::size_t m_left = 0;
    const std::size_t m_budget;
    const HMODULE m_library = GetModuleHandleA("PraxitoneRemote.dll");
    const ImportPatch m_malloc{m_library, "malloc", Allocate};
    const ImportPatch m_calloc{m_library, "calloc", AllocateZeroed};
    const ImportPatch m_realloc{m_library, "realloc", Reallocate};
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

// A console's own threads have seen no exception of the library's. On such a thread the first one
// needs memory of the runtime's own, which is gone by then.
TEST_F(Shipped, FailsAStartThatRunsOutOfMemoryOnAThreadThatHasNeverThrown)
{
    WriteConfig("127.0.0.1", host.Port());
    const std::string usual = folder.Read(kConfigFile);
    std::string large = "<Connection>";
    while (large.size() < 256 * 1024)
        large += "<a/>";
    // Short of memory while the core is made, while it starts, and while the file's tree grows.
    for (const auto& [document, share] : {std::pair{usual, 3}, {usual, 7}, {large, 5}}) {
        folder.Write(kConfigFile, document);
        std::size_t whole = 0;
        {
            const HeapRunsDry counting(SIZE_MAX);
            ASSERT_EQ(Start(), RPX_OK);
            whole = counting.Taken();
        }
        ASSERT_EQ(Release(), RPX_OK);

        const std::size_t budget = whole / 10 * share;
        int result = RPX_OK;
        std::thread([&] {
            const HeapRunsDry limit(budget);
            result = Start();
        }).join();
        EXPECT_THAT(result, AnyOf(RPX_FAILED, RPX_OUT_OF_MEMORY)) << budget << " of " << whole;
        EXPECT_EQ(core, nullptr);
    }
    Connect();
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
