// What a node's number says about it: its name, and the version of its command set.
#pragma once

#include "audionode/protocol/message.h"
#include "audionode/protocol/node_names.h"

namespace Voxlane::protocol {

inline constexpr std::uint16_t point_node_number = 0;
inline constexpr std::uint16_t remote_node_number = 11;

inline constexpr version_type point_lun_version{1, 5};
inline constexpr version_type remote_lun_version{1, 1};
/// That of a number that means nothing. No sender matches it, not even one that sends this pair.
inline constexpr version_type no_lun_version{255, 255};

/// Null for a number without a name.
const node_name_type* node_name_of(std::uint16_t number);

version_type expected_lun_version(std::uint16_t destination, std::uint16_t source);

} // namespace Voxlane::protocol
