#pragma once

#include "platform/registry.h"
#include "tests/support/console/stage.h"
#include "tests/support/launch/installation.h"
#include "tests/support/wait.h"

namespace support {

/// A console in launch mode, with a rack host to launch.
class LaunchStage : public Stage {
protected:
    LaunchStage() { settings.flags = RPX_FLAG_LAUNCH; }

    ~LaunchStage() override
    {
        EndTheTestsActions();
        if (core && Release() == RPX_RELEASE_REFUSED) {
            rackHost.Cue("exit");
            EXPECT_TRUE(Eventually([&] { return Release() == RPX_OK; }));
        }
    }

    /// Returns with the rack host running, and nothing recorded.
    void Launch()
    {
        ASSERT_EQ(Start(), RPX_OK);
        ASSERT_EQ(console.TakeThrough("completion"), Lines{"completion 0"});
    }

    /// Launches a rack host that stays mute, and has the stage's stand-in take its place. Returns once
    /// that has been greeted; its start is its own to report.
    void LaunchStandIn()
    {
        rackHost.SetOpening("mute");
        ASSERT_EQ(Start(), RPX_OK);
        platform::UserKey key;
        ASSERT_TRUE(key.Open("Software\\Kalvo\\Kalvo Praxitone") &&
                    key.WriteNumber("Praxitone Listening Port", host.Port()));
        host.Await(Handler::InitNotifier);
    }

    /// Returns once its successor has been launched.
    void Crash()
    {
        const int before = rackHost.Launches();
        rackHost.Cue("crash");
        ASSERT_TRUE(Eventually([&] { return rackHost.Launches() > before; }));
    }

    /// What a console that wants something from the rack host is told now.
    int Probe()
    {
        RPX_SYSTEM_STATUS status;
        return rpx.GetSystemStatus(core, &status);
    }

    Installation rackHost;
};

} // namespace support
