// Drives, by their roots as in "D:\", and the disks beneath them. A query may wait for a slow drive.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct Volume {
    std::string label;
    bool readOnly = false;
};

/// Nothing when there is no such drive, or no medium in it.
std::optional<Volume> QueryVolume(const std::string& root);

/// Numbered as Windows does.
enum class DriveType { Undetermined, NoSuchRoot, Removable, Fixed, Remote, Optical, RamDisk };

DriveType QueryDriveType(const std::string& root);

/// As in "Local Disk (D:)". Empty after a failure.
std::string DriveDisplayName(const std::string& root);

/// Empty after a failure.
std::string SystemDirectoryName();

/// A volume has the number of the disk that it lies on.
struct StorageNumber {
    std::uint32_t deviceType = 0;
    std::uint32_t deviceNumber = 0;
};

/// Of a volume, as in "\\.\D:", or of a disk interface.
std::optional<StorageNumber> QueryStorageNumber(const std::string& device);

/// The device paths of the disks that are present, each shorter than 1024 characters.
std::vector<std::string> DiskInterfaces();

} // namespace platform
