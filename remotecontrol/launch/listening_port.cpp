#include "remotecontrol/launch/listening_port.h"

#include "platform/registry.h"
#include "remotecontrol/debug_trace.h"

namespace {

constexpr const char* kKey = "Software\\Kalvo\\Kalvo Praxitone";
constexpr const char* kValue = "Praxitone Listening Port";
constexpr std::chrono::milliseconds kPollInterval{100};

} // namespace

bool CreateListeningPortValue()
{
    platform::UserKey key;
    return key.Create(kKey) && key.WriteNumber(kValue, 0);
}

void ResetListeningPortValue()
{
    platform::UserKey key;
    if (key.Open(kKey) && !key.WriteNumber(kValue, 0))
        DebugTrace("RegSetValueExA failed in LaunchPraxitone during reset to zero!");
}

int WaitForListeningPort(kvThread::Worker& thread)
{
    platform::UserKey key;
    std::uint32_t port = 0;
    if (key.Open(kKey)) {
        while (key.ReadNumber(kValue, port) && port == 0 && thread.sleep(kPollInterval)) {
        }
    }
    return static_cast<int>(port);
}
