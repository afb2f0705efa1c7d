#pragma once

#include <atomic>

namespace doubles {

/// Shift JIS is here for its lead bytes, which are those of code page 932: the double converts none of
/// its characters beyond ASCII, as if the code page lacked them.
enum class CodePage { Windows1252, Utf8, ShiftJis };

/// That of the file names. As on the machine that the DLL is tested on, unless a test changes it.
inline std::atomic<CodePage> fileNameCodePage{CodePage::Windows1252};

/// Gives the file names another code page for a scope.
class [[nodiscard]] FileNameCodePage {
public:
    explicit FileNameCodePage(CodePage page) : m_before(fileNameCodePage.exchange(page)) {}
    FileNameCodePage(const FileNameCodePage&) = delete;
    FileNameCodePage& operator=(const FileNameCodePage&) = delete;
    ~FileNameCodePage() { fileNameCodePage = m_before; }

private:
    const CodePage m_before;
};

} // namespace doubles
