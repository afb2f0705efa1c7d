#include "tests/doubles/drives.h"

namespace platform {

using doubles::storage;

std::optional<Volume> QueryVolume(const std::string& root)
{
    return storage.drives.contains(root) ? std::optional(storage.drives.at(root).volume) : std::nullopt;
}

DriveType QueryDriveType(const std::string& root)
{
    return storage.drives.at(root).type;
}

std::string DriveDisplayName(const std::string& root)
{
    return "Disk (" + root + ')';
}

std::string SystemDirectoryName()
{
    return storage.systemDirectory;
}

std::optional<StorageNumber> QueryStorageNumber(const std::string& device)
{
    return storage.numbers.contains(device) ? std::optional(storage.numbers.at(device)) : std::nullopt;
}

std::vector<std::string> DiskInterfaces()
{
    return storage.diskInterfaces;
}

} // namespace platform
