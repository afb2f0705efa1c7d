#include "platform/device.h"

#include <windows.h>

namespace platform {

void DeviceCloser::operator()(void* device) const
{
    CloseHandle(device);
}

unsigned OpenDevice(const char* link, DeviceHandle& device)
{
    const HANDLE opened = CreateFileA(link, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE)
        return GetLastError();
    device.reset(opened);
    return ERROR_SUCCESS;
}

unsigned ControlDevice(const DeviceHandle& device, std::uint32_t code, std::span<const std::byte> input,
                       std::span<std::byte> output)
{
    DWORD returned = 0;
    const bool done = DeviceIoControl(device.get(), code, const_cast<std::byte*>(input.data()), input.size(),
                                      output.data(), output.size(), &returned, nullptr);
    return done ? ERROR_SUCCESS : GetLastError();
}

} // namespace platform
