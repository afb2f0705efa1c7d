#include "platform/desktop.h"

#include <windows.h>

#include <new>

namespace platform {
namespace {

// No exception may unwind through the system's own frames.
BOOL CALLBACK AddScreen(HMONITOR, HDC, RECT* area, LPARAM screens)
try {
    reinterpret_cast<std::vector<ScreenArea>*>(screens)->push_back(
        {area->top, area->left, area->bottom, area->right});
    return TRUE;
} catch (const std::bad_alloc&) {
    return FALSE;
}

} // namespace

ScreenArea PrimaryScreen()
{
    return {.bottom = GetSystemMetrics(SM_CYSCREEN), .right = GetSystemMetrics(SM_CXSCREEN)};
}

std::vector<ScreenArea> AllScreens()
{
    std::vector<ScreenArea> screens;
    EnumDisplayMonitors(nullptr, nullptr, AddScreen, reinterpret_cast<LPARAM>(&screens));
    return screens;
}

void PlayExclamation()
{
    MessageBeep(MB_ICONEXCLAMATION);
}

} // namespace platform
