#include "tests/doubles/device.h"
#include "platform/device.h"

namespace platform {
namespace {

constexpr Error kFileNotFound = 2;
constexpr Error kGeneralFailure = 31;

unsigned NumberOf(void* device)
{
    return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(device));
}

} // namespace

void DeviceCloser::operator()(void* device) const
{
    doubles::deviceDriver.load()->Close(NumberOf(device));
}

Error OpenDevice(const char* link, DeviceHandle& device)
{
    doubles::DeviceDriver* driver = doubles::deviceDriver;
    const std::uintptr_t number = driver ? driver->Open(link) : 0;
    if (number == 0)
        return kFileNotFound;
    device.reset(reinterpret_cast<void*>(number));
    return kSuccess;
}

Error ControlDevice(const DeviceHandle& device, std::uint32_t code, std::span<const std::byte> input,
                    std::span<std::byte> output)
{
    const bool done = doubles::deviceDriver.load()->Control(NumberOf(device.get()), code, input, output);
    return done ? kSuccess : kGeneralFailure;
}

} // namespace platform
