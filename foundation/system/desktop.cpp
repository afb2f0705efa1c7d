#include "foundation/system/desktop.h"

#include "foundation/detail/guarded.h"
#include "foundation/system/command_line.h"
#include "platform/desktop.h"
#include "platform/known_folders.h"

namespace kvKalvoV9_9::Utils {
namespace {

constexpr const char* kKeyboardViewer = R"(\osk.exe)";
constexpr unsigned int kKeyboardViewerTimeoutMs = 3000;

KURect<short> ToRect(const platform::ScreenArea& area)
{
    return {static_cast<short>(area.top), static_cast<short>(area.left), static_cast<short>(area.bottom),
            static_cast<short>(area.right)};
}

} // namespace

void GetScreenRectInPixels(KURect<short>& rect)
{
    rect = ToRect(platform::PrimaryScreen());
}

void GetAllScreensRectsInPixels(std::vector<KURect<short>>& rects)
{
    Guarded([&] {
        for (const auto& area : platform::AllScreens())
            rects.push_back(ToRect(area));
    });
}

void DefaultSystemBeep()
{
    platform::PlayExclamation();
}

KTErr RunKeyboardViewer()
{
    return Guarded(eGenericErr, [] {
        const std::string folder = platform::ShellFolderName(platform::ShellFolder::SystemX86);
        if (folder.empty())
            return eGenericErr;
        const std::string program = folder + kKeyboardViewer;
        return KCRunCommandLine().RunWithOptions(program.c_str(), "", kKeyboardViewerTimeoutMs,
                                                 /*waitForOutput=*/false, /*show=*/false);
    });
}

} // namespace kvKalvoV9_9::Utils
