#pragma once

#include "platform/module.h"

#include <filesystem>
#include <string>

namespace support {

/// The program of child/main.cpp, which has the version resource of child/version.rc.
inline std::string ChildProgram()
{
    std::filesystem::path program = platform::HostExecutableFileName();
    return program.replace_filename("system_test_child.exe").string();
}

} // namespace support
