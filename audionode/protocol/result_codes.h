#pragma once

#include <cstdint>
#include <string>

namespace Voxlane {

/// The results that this library sends.
namespace result_code {
inline constexpr std::uint32_t success = 0;
inline constexpr std::uint32_t unknown_control_message = 18;
inline constexpr std::uint32_t no_led = 255;
} // namespace result_code

std::string result_code_name(std::uint32_t code);

} // namespace Voxlane
