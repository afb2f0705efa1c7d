// Where Windows keeps things. Every text is empty when there is no answer, or none that the file names'
// code page can carry (code_page.h).
#pragma once

#include <string>

namespace platform {

/// The two for application data are created when they are missing.
enum class ShellFolder { System, SystemX86, CommonDesktop, UserDesktop, CommonAppData, UserAppData };

std::string ShellFolderName(ShellFolder folder);

/// Ends in a backslash.
std::string TemporaryFolderName();
std::string CurrentFolderName();

/// As in "C:", from the environment.
std::string SystemDriveName();

/// Replaces each %name% by the system's variable, not the user's.
std::string ExpandSystemVariables(const char* text);

} // namespace platform
