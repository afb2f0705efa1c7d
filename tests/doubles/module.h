#pragma once

#include <string>

namespace doubles {

/// The full name of the host's executable. Set it before the code under test starts a thread.
inline std::string hostExecutable = "/console/Console.exe";

} // namespace doubles
