// RPXRelease at random moments. What touches a released core is the sanitizers' to find.
#include "tests/discovery/group_member.h"
#include "tests/faults/dice.h"
#include "tests/support/launch/launch_stage.h"

namespace {

using namespace support;
using namespace std::chrono_literals;

class ReleaseAtAnyMoment : public LaunchStage {
protected:
    ReleaseAtAnyMoment()
    {
        settings.flags = 0;
        console.During([this](const std::string& line) {
            dice.Dawdle(2ms);
            EXPECT_FALSE(released) << line;
        });
    }

    /// Each round begins something, which goes on for as long as what `begin` answers lives.
    void Play(int rounds, std::chrono::milliseconds latest, auto begin)
    {
        while (rounds-- > 0 && !HasFailure()) {
            released = false;
            Forget();
            [[maybe_unused]] const auto goingOn = begin();
            dice.Dawdle(latest);
            // It is refused while a call is in flight.
            ASSERT_TRUE(Eventually([&] { return Release() == RPX_OK; }));
            released = true;
            launchesAtRelease = rackHost.Launches();
        }
    }

    /// Takes the step over and over.
    static std::jthread Repeating(auto step)
    {
        return std::jthread([step](std::stop_token stop) {
            while (!stop.stop_requested()) {
                try {
                    step();
                } catch (const rpc::Error&) {
                    // The console has gone.
                }
                std::this_thread::sleep_for(200us);
            }
        });
    }

    Dice dice;
    std::atomic<bool> released = false;
    int launchesAtRelease = 0;
};

/// A port on which connections are taken and nothing is ever said.
struct MutePort {
    rpc::net::Context context;
    asio::ip::tcp::acceptor acceptor{context.io, {asio::ip::address_v4::loopback(), 0}};
    const int number = acceptor.local_endpoint().port();
};

TEST_F(ReleaseAtAnyMoment, WhileConnecting)
{
    const MutePort mute;
    const std::pair<const char*, int> rackHosts[] = {
        {kSilentIPv4, 5000}, {"127.0.0.1", 1}, {"127.0.0.1", mute.number}, {"127.0.0.1", host.Port()}};
    for (const auto& [address, port] : rackHosts) {
        WriteConfig(address, port);
        Play(8, 30ms, [&] { return Start(); });
    }
}

TEST_F(ReleaseAtAnyMoment, WhileAPingIsUnanswered)
{
    const MutePort mute;
    Play(8, 30ms, [&] {
        Connect();
        host.Send(Notifier::Reconnect, mute.number, 0, false);
        return 0;
    });
}

TEST_F(ReleaseAtAnyMoment, WhileAnnouncing)
{
    settings.adapter = kAdapterName;
    GroupMember member;
    Play(8, 300ms, [&] {
        EXPECT_EQ(Start(), RPX_OK);
        EXPECT_TRUE(member.AwaitListener());
        return Repeating([&] { member.Send(GroupMember::kRequest); });
    });
}

TEST_F(ReleaseAtAnyMoment, WhileTheRackHostComesAndGoes)
{
    Play(16, 100ms, [&] {
        Connect();
        return Repeating([this] {
            host.Send(Notifier::NotifyProgress, 50);
            dice.OneIn(2) ? host.SayGoodbye() : host.Reconnect();
        });
    });
}

TEST_F(ReleaseAtAnyMoment, WhileAnotherThreadCalls)
{
    Play(16, 30ms, [&] {
        Connect();
        return Repeating([this, handle = core] {
            char name[RPX_NAME_SIZE];
            dice.OneIn(2) ? rpx.GetRackName(handle, 0, name) : rpx.TurnAudioON(handle);
            dice.Dawdle(5ms);
        });
    });
}

TEST_F(ReleaseAtAnyMoment, WhileRelaunching)
{
    settings.flags = RPX_FLAG_LAUNCH;
    Play(6, 100ms, [&] {
        EXPECT_EQ(rackHost.Launches(), launchesAtRelease);
        rackHost.EndAll();
        rackHost.SetOpening("started");
        Launch();
        rackHost.SetOpening("wait"); // a rack host that is back forbids the release
        rackHost.Cue("crash");
        return 0;
    });
}

} // namespace
