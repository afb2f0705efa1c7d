#pragma once

namespace Voxlane {

/// Prints to standard output, the only place where the node is heard.
[[gnu::format(printf, 2, 3)]] void trace_printf(bool enabled, const char* format, ...);

} // namespace Voxlane
