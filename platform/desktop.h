// Screens and sound.
#pragma once

#include <vector>

namespace platform {

/// In pixels, from the primary screen's top left corner.
struct ScreenArea {
    long top = 0;
    long left = 0;
    long bottom = 0;
    long right = 0;
};

ScreenArea PrimaryScreen();
std::vector<ScreenArea> AllScreens();

void PlayExclamation();

} // namespace platform
