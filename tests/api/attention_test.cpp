// While it loads a session, a rack host that has long started may call out for the user.
#include "platform/message_window.h"
#include "tests/support/console/stage.h"
#include "tests/support/wait.h"

namespace {

using namespace std::chrono_literals;
using namespace support;
using namespace testing;

class Attention : public Stage {
protected:
    void SetUp() override
    {
        // A null callback cannot be called, so the end of a load adds no line of its own to what
        // the console hears.
        settings.callbacks.sessionLoadedNotifyProc = nullptr;
        Connect();
        host.Send(Notifier::NotifyPraxitoneStarted, 1234, 0);
    }

    /// With wParam 0 the message tells the window to stop listening.
    void CallOut(std::uintptr_t wParam = 1)
    {
        // Forgets first, so that whatever is heard afterwards comes from this message.
        Forget();
        platform::BroadcastMessage({platform::RegisterMessage("KCPX_PRAXITONE_NEEDS_ATTENTION"), wParam});
    }

    // Sends a message each time it is asked, and takes the full 400 ms to say true.
    bool IsIgnored()
    {
        CallOut();
        return !console.IsCalledWithin(400ms);
    }
};

TEST_F(Attention, IsHeardFromAPlainLoadUntilTheSessionHasLoaded)
{
    // Neither this load nor the next, which names a peer, starts the listening. Only an empty peer
    // does.
    EXPECT_EQ(rpx.LoadSessionEX(core, "file", 1), RPX_OK);
    EXPECT_EQ(rpx.LoadSession(core, "file", "peer"), RPX_OK);
    EXPECT_TRUE(IsIgnored());

    // The second load begins while the first still listens. Neither that, nor the 601, nor a
    // message already heard ends it.
    for (int load = 0; load < 2; ++load) {
        EXPECT_EQ(rpx.LoadSession(core, "file", ""), RPX_OK);
        host.Send(Notifier::NotifyRemoteOperation, 6, 601);
        for (int time = 0; time < 2; ++time) {
            CallOut();
            EXPECT_THAT(console.Take(1), ElementsAre("praxitoneNeedsAttention"));
        }
    }

    host.Send(Notifier::NotifyRemoteOperation, 6, 602);
    // The listening may end a little after the call with 602 has returned, so this asks
    // repeatedly.
    EXPECT_TRUE(Eventually([&] { return IsIgnored(); }));
}

TEST_F(Attention, StopsListeningOnTheMessageWithZeroUntilTheNextLoad)
{
    EXPECT_EQ(rpx.LoadSession(core, "file", ""), RPX_OK);
    CallOut();
    EXPECT_THAT(console.Take(1), ElementsAre("praxitoneNeedsAttention"));

    // No session has loaded yet, so only the zero can have ended the listening. The next load
    // starts it afresh.
    CallOut(0);
    EXPECT_TRUE(Eventually([&] { return IsIgnored(); })) << "the loading session still sets the flag";

    EXPECT_EQ(rpx.LoadSession(core, "file", ""), RPX_OK);
    CallOut();
    EXPECT_THAT(console.Take(1), ElementsAre("praxitoneNeedsAttention"));
}

} // namespace
