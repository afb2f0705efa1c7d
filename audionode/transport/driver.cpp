#include "audionode/transport/driver.h"

#include <algorithm>

namespace Voxlane {
namespace {

using namespace kvKalvoV9_9;

constexpr const char* device_link = R"(\\.\KalvoVoxlaneInterfaceDeviceLink)";
constexpr std::uint32_t required_version = 17;

constexpr std::uint32_t version_control = 0x80000404;
constexpr std::uint32_t list_control = 0x80001004;
constexpr std::uint32_t bind_control = 0x80001008;
constexpr std::uint32_t send_control = 0x80001011;

constexpr std::uint32_t max_adapters = 10;

struct adapter_entry_type {
    mac_address_type m_mac;
    /// Not terminated when it fills the field.
    std::array<char, 256> m_name{};
};

struct adapter_list_type {
    std::uint32_t m_count = 0;
    adapter_entry_type m_entries[max_adapters];
};

static_assert(sizeof(adapter_entry_type) == 262 && sizeof(adapter_list_type) == 2624);

template <class Answer>
bool ask(const platform::DeviceHandle& device, std::uint32_t code, Answer& answer,
         std::span<const std::byte> question = {})
{
    return platform::ControlDevice(device, code, question, std::as_writable_bytes(std::span(&answer, 1))) ==
           platform::kSuccess;
}

} // namespace

KTErr driver_open(platform::DeviceHandle& device)
{
    platform::DeviceHandle opened;
    if (platform::OpenDevice(device_link, opened) != platform::kSuccess)
        return eFMFileNotFound;
    std::uint32_t version = 0;
    if (!ask(opened, version_control, version))
        return eFMReadFailed;
    if (version != required_version)
        return eDeprecated;
    device = std::move(opened);
    return eNoErr;
}

KTErr driver_list_adapters(std::vector<driver_adapter_type>& adapters)
{
    adapters.clear();
    platform::DeviceHandle device;
    if (const KTErr error = driver_open(device))
        return error;
    adapter_list_type list;
    if (!ask(device, list_control, list))
        return eFMReadFailed;

    adapters.push_back({null_mac_address, "None"});
    for (const auto& [mac, name] : std::span(list.m_entries, std::min(list.m_count, max_adapters)))
        adapters.push_back({mac, std::string(name.begin(), std::ranges::find(name, '\0'))});
    return eNoErr;
}

const receive_ring_type* driver_map_ring(const platform::DeviceHandle& device,
                                         const mac_address_type& adapter)
{
    const adapter_entry_type wanted{adapter};
    const receive_ring_type* ring = nullptr;
    return ask(device, bind_control, ring, std::as_bytes(std::span(&wanted, 1))) ? ring : nullptr;
}

KTErr driver_write(const platform::DeviceHandle& device, frame_view_type frame)
{
    // The driver wants the frame in both places. The control's transfer method lets it write to neither.
    const auto input = std::as_bytes(frame);
    const std::span output(const_cast<std::byte*>(input.data()), input.size());
    return platform::ControlDevice(device, send_control, input, output) == platform::kSuccess
               ? eNoErr
               : eFMWriteFailed;
}

} // namespace Voxlane
