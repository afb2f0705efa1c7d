// Audio-network frames spelt out byte by byte, with no help from the codec.
#pragma once

#include <array>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace support {

using Frame = std::vector<std::uint8_t>;
using Mac = std::array<std::uint8_t, 6>;

inline constexpr Mac kPeerMac{0x00, 0x11, 0x22, 0x33, 0x44, 0x55};
inline constexpr Mac kBroadcastMac{0xff, 0xff, 0xff, 0xff, 0xff, 0xff};

/// From pairs of hexadecimal digits; spaces between pairs are for the eye.
inline Frame Hex(const std::string& text)
{
    Frame bytes;
    std::istringstream digits(text);
    for (char high, low; digits >> high >> low;)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string{high, low}, nullptr, 16)));
    return bytes;
}

/// Of frames, addresses and std::strings.
template <class... Parts>
Frame Join(const Parts&... parts)
{
    Frame bytes;
    (bytes.insert(bytes.end(), parts.begin(), parts.end()), ...);
    return bytes;
}

/// A frame of the protocol, with the user words 0x84030201 and 6. `fields` are the workgroup, the lun
/// version, the destination's number, the source's number and the opcode.
inline Frame ProtocolFrame(const Mac& to, const Mac& from, const std::string& fields, const Frame& body = {})
{
    return Join(to, from, Hex("8908 0105" + fields + "0000 01020384 06000000"), body);
}

/// What the peer's node 7 asks to learn the notification server's address.
inline Frame ConnectionInfoCommand(const Mac& to)
{
    return ProtocolFrame(to, kPeerMac, "0900 0101 0b00 0700 010c");
}

/// The notification server's port, from the answer to that.
inline std::uint16_t AnnouncedPort(const Frame& answer)
{
    return static_cast<std::uint16_t>(answer.at(40) | answer.at(41) << 8);
}

} // namespace support
