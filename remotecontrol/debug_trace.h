#pragma once

/// Writes one printf-formatted line, cut to 1023 characters, to the system's debug output.
[[gnu::format(__printf__, 1, 2)]] void DebugTrace(const char* format, ...);
