#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

namespace Voxlane {

using node_name_type = std::array<std::uint8_t, 12>;
using node_name_less = std::less<node_name_type>;

namespace node_names {

consteval node_name_type padded(std::string_view text)
{
    node_name_type name;
    name.fill(' ');
    std::ranges::copy(text, name.begin());
    return name;
}

inline constexpr node_name_type node = padded("NODE");
inline constexpr node_name_type point = padded("POINT");
inline constexpr node_name_type audio = padded("AUDIO");
inline constexpr node_name_type iobox = padded("IOBOX");
inline constexpr node_name_type iobox_firmware = padded("IOBOX FIRMWR");
inline constexpr node_name_type iobox_firmware_px = padded("IOBOXFRWR PX");
inline constexpr node_name_type iobox_master = padded("IOBOX MASTER");
inline constexpr node_name_type zul = padded("ZUL");
inline constexpr node_name_type zul_firmware = padded("ZUL FIRMWR");
inline constexpr node_name_type zul_firmware_px = padded("ZULFIRMWR PX");
inline constexpr node_name_type zul_master = padded("ZUL MASTER");
inline constexpr node_name_type midi = {'M', 'I', 'D', 'I', ' ', '\t', ' ', ' ', ' ', 0, 0, 0};
inline constexpr node_name_type midi_master = padded("MIDI MASTER");
inline constexpr node_name_type daw = padded("DAW");
inline constexpr node_name_type daw_master = padded("DAW MASTER");
inline constexpr node_name_type cam = padded("CAM");
inline constexpr node_name_type connectivity = padded("CONNECTIVITY");
inline constexpr node_name_type inventory = padded("INVENTORY");
inline constexpr node_name_type remote = padded("REMOTE");

} // namespace node_names
} // namespace Voxlane
