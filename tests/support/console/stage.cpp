#include "tests/support/console/stage.h"

namespace support {

Stage::Stage(std::string_view hostAddress) : host(hostAddress)
{
    TakeTrace();
}

Stage::~Stage()
{
    EndTheTestsActions();
    if (core) {
        EXPECT_EQ(Release(), RPX_OK);
    }
}

// A release ends the commands that still wait, and their completions must not run what the test
// left behind, which may use what has gone with it.
void Stage::EndTheTestsActions()
{
    console.During({});
}

int Stage::Start()
{
    return rpx.InitEx(&core, &settings.callbacks, &console, settings.statusTimeout,
                      settings.defaultSession.c_str(), settings.memoryThreshold,
                      settings.redirectionPath.c_str(), settings.vendorId.c_str(),
                      settings.consoleType.c_str(), settings.consoleName.c_str(), folder.Path().c_str(),
                      settings.adapter.c_str(), settings.flags);
}

int Stage::Release()
{
    const int result = rpx.Release(core);
    if (result == RPX_OK)
        core = nullptr;
    return result;
}

void Stage::WriteConfig(const std::string& address, long long port) const
{
    folder.Write(kConfigFile, "<Connection><LCPxIP>" + address + "</LCPxIP><LCPXTCPPort>" +
                                  std::to_string(port) + "</LCPXTCPPort></Connection>");
}

void Stage::Connect()
{
    WriteConfig("127.0.0.1", host.Port());
    ASSERT_EQ(Start(), RPX_OK);
    host.Await(Handler::InitNotifier);
    // Nothing tells when the first connection has been tidied away, but a Reconnect returns after its own.
    host.Reconnect();
    Forget();
}

Lines Stage::Heard()
{
    host.Settle();
    return console.Take();
}

void Stage::Forget()
{
    Heard();
    Sent();
    TakeTrace();
}

std::string Stage::LinkReport(int status) const
{
    return "connectionStatus " + std::to_string(status) + " 127.0.0.1 " + std::to_string(host.Port()) + " 0 ";
}

std::string Stage::RackName()
{
    char name[RPX_NAME_SIZE] = {};
    const int result = rpx.GetRackName(core, 1, name);
    return result == RPX_OK ? name : "result " + std::to_string(result);
}

} // namespace support
