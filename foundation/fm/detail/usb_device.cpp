#include "foundation/fm/detail/usb_device.h"

#include "foundation/fm/cut_text.h"
#include "platform/drives.h"

#include <algorithm>

namespace kvKalvoV9_9::FM {
namespace {

std::optional<std::uint32_t> DiskKey(const std::string& device)
{
    constexpr std::uint32_t numbersPerType = 256;

    const auto number = platform::QueryStorageNumber(device);
    return number ? std::optional(number->deviceType * numbersPerType + number->deviceNumber) : std::nullopt;
}

/// Of "\\?\usbstor#disk&ven_x&prod_y#4c5300&0#{class}" it is "4c5300".
std::string SerialIn(const std::string& interfacePath)
{
    const std::string head = interfacePath.substr(0, interfacePath.rfind('&'));
    return head.substr(head.rfind('#') + 1);
}

} // namespace

bool DetectUSBDevice(const std::string& root, KCFixedStringBase& identifier, bool& usb)
{
    const auto key = DiskKey(R"(\\.\)" + root.substr(0, root.size() - 1));
    if (!key)
        return false;
    const auto disks = platform::DiskInterfaces();
    const auto disk = std::ranges::find(disks, key, DiskKey);
    if (disk == disks.end())
        return false;

    usb = disk->find("usbstor") != std::string::npos;
    const std::string serial = SerialIn(*disk);
    if (serial.find_first_not_of('0') == std::string::npos)
        return false;
    AssignBetweenCharacters(identifier, UpperCased(serial));
    return true;
}

} // namespace kvKalvoV9_9::FM
