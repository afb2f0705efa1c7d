// Kernel drivers, reached through their device links. Each call answers a Windows error number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace platform {

struct DeviceCloser {
    void operator()(void* device) const;
};

using DeviceHandle = std::unique_ptr<void, DeviceCloser>;

/// Opens an existing device for reading and writing, shared with others.
unsigned OpenDevice(const char* link, DeviceHandle& device);

/// Returns once the driver has carried the control out.
unsigned ControlDevice(const DeviceHandle& device, std::uint32_t code, std::span<const std::byte> input,
                       std::span<std::byte> output);

} // namespace platform
