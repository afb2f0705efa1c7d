#pragma once

#include "simulator/rack_host.h"
#include "tests/support/console/exports.h"
#include "tests/support/console/recorder.h"
#include "tests/support/console/trace.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

namespace support {

using Handler = I_KCRPCHandler;
using Notifier = I_KCRPCNotifier;

inline constexpr const char* kConfigFile = "RemotePraxitone.config";

/// A console that records its callbacks, the library, and a stand-in rack host on loopback.
class Stage : public testing::Test {
protected:
    explicit Stage(std::string_view hostAddress = "127.0.0.1");
    /// Releases the core, if there is one.
    ~Stage() override;
    /// For a destructor that releases: the actions that the test has the console run end with it.
    void EndTheTestsActions();

    /// RPXInitEx with the settings below.
    int Start();
    /// RPXRelease; after RPX_OK there is no core.
    int Release();
    void WriteConfig(const std::string& address, long long port) const;

    /// Starts in remote mode and returns with the link up and at rest, and nothing recorded.
    void Connect();

    /// The callbacks since the last time, once the stand-in has sent what it had to.
    Lines Heard();
    /// The calls that the stand-in has received since the last time.
    Lines Sent() { return host.TakeCalls(); }
    /// Forgets the callbacks, the calls and the trace.
    void Forget();
    /// The recorder's line for a report of the link that Connect() makes.
    std::string LinkReport(int status) const;
    /// Of rack 1, or "result " and what the getter answered in its place.
    std::string RackName();

    const TempFolder folder;
    Recorder console;
    simulator::RackHost host;
    RPX_HANDLE core = nullptr;

    struct {
        RPX_CALLBACK_TABLE callbacks = Recorder::Callbacks();
        int statusTimeout = 30;
        std::string defaultSession;
        int memoryThreshold = 80;
        std::string redirectionPath;
        std::string vendorId = "Acme";
        std::string consoleType = "Desk";
        std::string consoleName = "Front";
        std::string adapter;
        int flags = 0;
    } settings;
};

/// A stage that is connected from the outset.
class ConnectedStage : public Stage {
protected:
    void SetUp() override { Connect(); }
};

} // namespace support
