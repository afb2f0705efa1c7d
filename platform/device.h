// Kernel drivers, reached through their device links.
#pragma once

#include "platform/error.h"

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
Error OpenDevice(const char* link, DeviceHandle& device);

/// Returns once the driver has carried the control out.
Error ControlDevice(const DeviceHandle& device, std::uint32_t code, std::span<const std::byte> input,
                    std::span<std::byte> output);

} // namespace platform
