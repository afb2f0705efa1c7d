// The four controls of the Voxlane kernel driver.
#pragma once

#include "audionode/mac_address.h"
#include "audionode/transport/receive_ring.h"
#include "foundation/errors.h"
#include "platform/device.h"

#include <vector>

namespace Voxlane {

using kvKalvoV9_9::KTErr;

struct driver_adapter_type {
    mac_address_type m_mac;
    std::string m_name;
};

/// Opens the device and checks the driver's version. A failure leaves `device` as it was.
KTErr driver_open(platform::DeviceHandle& device);

/// First the null adapter, "None", then the driver's own. A failure leaves the list empty.
KTErr driver_list_adapters(std::vector<driver_adapter_type>& adapters);

/// Binds an open device to an adapter. The ring is there until the device is closed; null when refused.
const receive_ring_type* driver_map_ring(const platform::DeviceHandle& device,
                                         const mac_address_type& adapter);

KTErr driver_write(const platform::DeviceHandle& device, frame_view_type frame);

} // namespace Voxlane
