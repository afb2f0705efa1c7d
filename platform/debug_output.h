#pragma once

namespace platform {

/// To an attached debugger or a trace viewer.
void WriteDebugOutput(const char* text);

} // namespace platform
