#include "foundation/fm/devices.h"

#include "foundation/detail/guarded.h"
#include "foundation/fm/cut_text.h"
#include "foundation/fm/detail/usb_device.h"
#include "platform/drives.h"

#include <cstdio>

namespace kvKalvoV9_9::FM {
namespace {

using platform::DriveType;

/// 0 when there is none.
char GetSystemDriveLetter()
{
    const std::string folder = UpperCased(platform::SystemDirectoryName());
    for (const std::string_view character : CharactersOf(folder))
        if (character.size() == 1 && character.front() >= 'C' && character.front() <= 'Z')
            return character.front();
    return '\0';
}

} // namespace

struct KTDeviceIterator {
    /// Nothing when the current drive is to be skipped.
    std::optional<KCDevice> Describe() const;

    char letter = 'B';
    char systemLetter = GetSystemDriveLetter();
};

std::optional<KCDevice> KTDeviceIterator::Describe() const
{
    const std::string root = {letter, ':', '\\'};
    const auto volume = platform::QueryVolume(root);
    if (!volume)
        return std::nullopt;

    KCDevice device;
    device.m_path = KCStPath(root.c_str());
    AssignBetweenCharacters(device.m_friendlyName,
                            volume->label.empty() ? platform::DriveDisplayName(root) : volume->label);

    const DriveType type = platform::QueryDriveType(root);
    if (type == DriveType::Undetermined || type == DriveType::NoSuchRoot) {
        std::printf("Problem calling GetDriveType on %s\n", root.c_str());
        std::fflush(stdout);
        return std::nullopt;
    }

    const bool boot = letter == systemLetter;
    bool usb = false;
    if (!boot && !DetectUSBDevice(root, device.m_deviceId, usb))
        return std::nullopt;

    device.m_flags = (type == DriveType::Removable ? KCDevice::kRemovable | KCDevice::kUnmountable : 0) |
                     (type == DriveType::Remote ? KCDevice::kNetwork : 0) |
                     (volume->readOnly ? 0 : KCDevice::kWritable) | (boot ? KCDevice::kBoot : 0) |
                     (usb ? KCDevice::kUSB : 0);
    return device;
}

KCDevice::KCDevice() = default;

KCDevice::KCDevice(const KCDevice&) = default;

KCDevice& KCDevice::operator=(const KCDevice&) = default;

KCDevice::~KCDevice() = default;

void KCDevice::clear()
{
    m_friendlyName.clear();
    m_deviceId.clear();
    m_path.Clear();
    m_flags = 0;
    m_mountInfo.clear();
}

KTErr FindFirstDevice(KTDeviceIterator*& iterator, KCDevice& device)
{
    iterator = nullptr;
    Guarded([&] { iterator = new KTDeviceIterator; });
    return iterator ? FindNextDevice(iterator, device) : eMemNewFailed;
}

KTErr FindNextDevice(KTDeviceIterator*& iterator, KCDevice& device)
{
    return Guarded(eGenericErr, [&] {
        while (iterator && iterator->letter < 'Z') {
            ++iterator->letter;
            if (const auto found = iterator->Describe()) {
                device = *found;
                return eNoErr;
            }
        }
        return eFMNoSuchVolume;
    });
}

KTErr DisposeDeviceIterator(KTDeviceIterator*& iterator)
{
    delete iterator;
    return eNoErr;
}

KTErr GetBootDevice(KCDevice& device)
{
    KTDeviceIterator* iterator = nullptr;
    KCDevice candidate;
    KTErr error = FindFirstDevice(iterator, candidate);
    while (error == eNoErr && !candidate.IsBoot())
        error = FindNextDevice(iterator, candidate);
    DisposeDeviceIterator(iterator);
    if (error == eNoErr)
        device = candidate;
    return error;
}

} // namespace kvKalvoV9_9::FM
