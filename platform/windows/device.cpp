#include "platform/device.h"

#include "platform/windows/last_error.h"

namespace platform {

void DeviceCloser::operator()(void* device) const
{
    CloseHandle(device);
}

Error OpenDevice(const char* link, DeviceHandle& device)
{
    const HANDLE opened = CreateFileA(link, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE)
        return LastError();
    device.reset(opened);
    return kSuccess;
}

Error ControlDevice(const DeviceHandle& device, std::uint32_t code, std::span<const std::byte> input,
                    std::span<std::byte> output)
{
    DWORD returned = 0;
    return Outcome(DeviceIoControl(device.get(), code, const_cast<std::byte*>(input.data()), input.size(),
                                   output.data(), output.size(), &returned, nullptr));
}

} // namespace platform
