// The shell's object for reading and writing shortcut files.
#pragma once

#include "platform/error.h"

#include <memory>
#include <string>

namespace platform {

class ShellLink {
public:
    ShellLink();
    ~ShellLink();

    /// Comes first. It fails on a thread that has not initialised COM.
    Error Create();

    // Names of any length. One that the file names' code page cannot carry, either way, fails with
    // kNoTranslation (code_page.h).

    /// The target in its 8.3 form. The shell may look for one that has moved, but shows no window.
    Error Resolve(const std::string& shortcut, std::string& target);
    Error Save(const std::string& shortcut, const std::string& target, const char* description);

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace platform
