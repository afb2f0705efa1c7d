// The status block, seen as the rack host sees it and through RPXGetSystemStatus.
#include "platform/shared_memory.h"
#include "tests/support/console/stage.h"
#include "tests/support/wait.h"

#include <future>
#include <span>

namespace {

using namespace support;
using namespace testing;

class SystemStatus : public Stage {
protected:
    static constexpr int kMirrorCount = 4, kFirstMirror = 5, kReadCounter = 141;

    SystemStatus()
    {
        memory.Open("Local\\KalvoSharedSystemStatus", 568);
        mutex.Open("Local\\KalvoSharedSystemStatusMutex");
        words = {static_cast<int*>(memory.Data()), 568 / sizeof(int)};
    }

    void ConnectStarted()
    {
        Connect();
        host.Send(Notifier::NotifyPraxitoneStarted, 1234, 0);
        Forget();
    }

    RPX_SYSTEM_STATUS Read(int result = RPX_OK)
    {
        RPX_SYSTEM_STATUS status{9, 9, 9, 9};
        EXPECT_EQ(rpx.GetSystemStatus(core, &status), result);
        return status;
    }

    platform::SharedMemory memory;
    platform::NamedMutex mutex;
    std::span<int> words;
};

TEST_F(SystemStatus, StartsAfreshAndIsReadOnlyOnceTheRackHostHasStarted)
{
    std::ranges::fill(words, 7);
    Connect();
    EXPECT_THAT(Read(), FieldsAre(-1, -1, -1, -1));
    EXPECT_EQ(words[kMirrorCount], 0);
    EXPECT_EQ(words[kFirstMirror], 7);
    EXPECT_EQ(words[kReadCounter], 0);

    host.Send(Notifier::NotifyPraxitoneStarted, 1234, 0);
    EXPECT_THAT(Read(), FieldsAre(3, 3, 1, 3));
    EXPECT_EQ(words[kReadCounter], 1);

    std::ranges::copy(std::array{10, 11, 12, 13}, words.begin());
    EXPECT_THAT(Read(), FieldsAre(10, 11, 12, 13));
}

TEST_F(SystemStatus, FollowsTheReportsAndALostLink)
{
    ConnectStarted();
    host.Send(Notifier::NotifyIOBoxStatus, true);
    EXPECT_THAT(Read(), FieldsAre(0, 3, 1, 3));
    host.Send(Notifier::NotifyFGSStatus, false);
    host.Send(Notifier::NotifyAudioStatus, true);
    EXPECT_THAT(Read(), FieldsAre(0, 1, 0, 3));
    host.Send(Notifier::NotifyFGSStatus, true);
    host.Send(Notifier::NotifyDAWStatus, true);
    EXPECT_THAT(Read(), FieldsAre(0, 0, 0, 0));

    host.SayGoodbye();
    host.Reconnect();
    EXPECT_THAT(Read(), FieldsAre(1, 1, 1, 1));
}

TEST_F(SystemStatus, OutlastsALostLinkWithoutTheConnectionCallback)
{
    settings.callbacks.praxitoneConnectionStatusProc = nullptr;
    settings.callbacks.audioStatusNotifyProc = nullptr;
    ConnectStarted();
    host.Send(Notifier::NotifyAudioStatus, true);
    host.SayGoodbye();
    host.Reconnect();
    EXPECT_THAT(Read(), FieldsAre(3, 3, 0, 3));
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(SystemStatus, IsNeitherReadNorWrittenWhileTheRackHostKeepsItLocked)
{
    ConnectStarted();
    ASSERT_EQ(mutex.Acquire(kPatience), platform::NamedMutex::Outcome::Acquired);
    host.Later([&] { host.Send(Notifier::NotifyAudioStatus, true); });
    // On another thread, since the mutex lets its owner in again.
    EXPECT_THAT(std::async(std::launch::async, [&] { return Read(RPX_TIMEOUT); }).get(),
                FieldsAre(9, 9, 9, 9));
    EXPECT_THAT(Heard(), ElementsAre("audioStatus 1"));
    EXPECT_THAT(TakeTrace(), Contains("\nCould not acquire lock on shared memory!"));
    mutex.Release();

    EXPECT_THAT(Read(), FieldsAre(3, 3, 1, 3));
    EXPECT_EQ(words[kReadCounter], 1);
}

} // namespace
