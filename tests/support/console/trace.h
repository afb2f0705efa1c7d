// The library's debug trace, as a debugger would show it.
#pragma once

#include <string>
#include <vector>

namespace support {

/// Hands over and forgets the lines written so far. The first call begins the recording.
std::vector<std::string> TakeTrace();

/// As the library prints a pointer.
std::string Address(const void* pointer);

/// Sends every later line to the function, on the thread that writes it. Each build has its own way.
void RedirectTrace(void (*sink)(const char* line));

} // namespace support
