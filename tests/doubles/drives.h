// A machine with whatever drives and disks a test gives it.
#pragma once

#include "platform/drives.h"

#include <map>

namespace doubles {

struct Drive {
    platform::DriveType type = platform::DriveType::Fixed;
    platform::Volume volume;
};

struct Storage {
    std::string systemDirectory;
    /// By root. The shell calls each "Disk (D:\)".
    std::map<std::string, Drive> drives;
    /// By volume name and by interface path. Any other device refuses the query.
    std::map<std::string, platform::StorageNumber> numbers;
    std::vector<std::string> diskInterfaces;
};

inline Storage storage;

} // namespace doubles
