#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace doubles {

/// A kernel driver, as the system sees it.
class DeviceDriver {
public:
    /// A number from 1 up that names the open device; 0 refuses.
    virtual unsigned Open(std::string_view link) = 0;
    virtual bool Control(unsigned device, std::uint32_t code, std::span<const std::byte> input,
                         std::span<std::byte> output) = 0;
    virtual void Close(unsigned device) = 0;

protected:
    ~DeviceDriver() = default;
};

/// While it is null, no device opens. It stays until its last device is closed.
inline std::atomic<DeviceDriver*> deviceDriver{nullptr};

} // namespace doubles
