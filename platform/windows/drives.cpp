#include "platform/drives.h"

#include "platform/windows/handle.h"

#include <setupapi.h>
#include <shellapi.h>
#include <winioctl.h>

namespace platform {
namespace {

static_assert(static_cast<UINT>(DriveType::RamDisk) == DRIVE_RAMDISK);

constexpr GUID kDiskInterfaceClass = {
    0x53F56307, 0xB6BF, 0x11D0, {0x94, 0xF2, 0x00, 0xA0, 0xC9, 0x1E, 0xFB, 0x8B}};

constexpr std::size_t kMaxInterfaceDetailSize = 1024;

/// Without it, a drive with no medium has Windows ask the user for one, and wait for the answer.
class NoErrorBoxes {
public:
    NoErrorBoxes() { SetThreadErrorMode(m_previous | SEM_FAILCRITICALERRORS, nullptr); }
    ~NoErrorBoxes() { SetThreadErrorMode(m_previous, nullptr); }

private:
    const DWORD m_previous = GetThreadErrorMode();
};

/// Empty when it cannot be read or does not fit.
std::string InterfacePath(HDEVINFO list, SP_DEVICE_INTERFACE_DATA& disk)
{
    alignas(SP_DEVICE_INTERFACE_DETAIL_DATA_A) char buffer[kMaxInterfaceDetailSize]{};
    auto* detail = new (buffer) SP_DEVICE_INTERFACE_DETAIL_DATA_A{sizeof(SP_DEVICE_INTERFACE_DETAIL_DATA_A)};
    if (!SetupDiGetDeviceInterfaceDetailA(list, &disk, detail, sizeof buffer, nullptr, nullptr))
        return {};
    return buffer + offsetof(SP_DEVICE_INTERFACE_DETAIL_DATA_A, DevicePath);
}

} // namespace

std::optional<Volume> QueryVolume(const std::string& root)
{
    char label[MAX_PATH];
    char fileSystem[MAX_PATH];
    DWORD flags = 0;
    const NoErrorBoxes quiet;
    if (!GetVolumeInformationA(root.c_str(), label, sizeof label, nullptr, nullptr, &flags, fileSystem,
                               sizeof fileSystem))
        return std::nullopt;
    return Volume{label, (flags & FILE_READ_ONLY_VOLUME) != 0};
}

DriveType QueryDriveType(const std::string& root)
{
    return static_cast<DriveType>(GetDriveTypeA(root.c_str()));
}

std::string DriveDisplayName(const std::string& root)
{
    SHFILEINFOA info{};
    SHGetFileInfoA(root.c_str(), FILE_ATTRIBUTE_NORMAL, &info, sizeof info, SHGFI_DISPLAYNAME);
    return info.szDisplayName;
}

std::string SystemDirectoryName()
{
    char name[MAX_PATH];
    const UINT length = GetSystemDirectoryA(name, sizeof name);
    return {name, length < sizeof name ? length : 0};
}

std::optional<StorageNumber> QueryStorageNumber(const std::string& device)
{
    // Asking for no access needs no administrator.
    const Handle opened(CreateFileA(device.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, 0, nullptr));
    STORAGE_DEVICE_NUMBER number{};
    DWORD returned = 0;
    if (!opened || !DeviceIoControl(opened.Get(), IOCTL_STORAGE_GET_DEVICE_NUMBER, nullptr, 0, &number,
                                    sizeof number, &returned, nullptr))
        return std::nullopt;
    return StorageNumber{number.DeviceType, number.DeviceNumber};
}

std::vector<std::string> DiskInterfaces()
{
    const HDEVINFO list =
        SetupDiGetClassDevsA(&kDiskInterfaceClass, nullptr, nullptr, DIGCF_PRESENT | DIGCF_DEVICEINTERFACE);
    if (list == INVALID_HANDLE_VALUE)
        return {};
    const std::unique_ptr<void, decltype(&SetupDiDestroyDeviceInfoList)> owner(list,
                                                                               SetupDiDestroyDeviceInfoList);
    std::vector<std::string> paths;
    SP_DEVICE_INTERFACE_DATA disk{.cbSize = sizeof disk};
    for (DWORD index = 0; SetupDiEnumDeviceInterfaces(list, nullptr, &kDiskInterfaceClass, index, &disk);
         ++index)
        if (std::string path = InterfacePath(list, disk); !path.empty())
            paths.push_back(std::move(path));
    return paths;
}

} // namespace platform
