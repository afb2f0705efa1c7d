#pragma once

#include <atomic>

namespace doubles {

enum class CodePage { Windows1252, Utf8 };

/// That of the file names. As on the machine that the DLL is tested on, unless a test changes it.
inline std::atomic<CodePage> fileNameCodePage{CodePage::Windows1252};

} // namespace doubles
