// What the codec needs of a message class: its opcode, its factory key's name, and `create`.
#pragma once

#include "audionode/protocol/message.h"
#include "audionode/protocol/node_names.h"

#include <memory>

namespace Voxlane::protocol {

template <class Self, std::uint16_t Opcode, const node_name_type& KeyName, version_type LunVersion>
struct command_class : message_type {
    static constexpr std::uint16_t opcode = Opcode;
    static constexpr const node_name_type& key_name = KeyName;

    command_class() : message_type(opcode, LunVersion.m_major, LunVersion.m_minor) {}

    static std::unique_ptr<message_type> create() { return std::make_unique<Self>(); }
};

template <class Self, class Command>
struct response_class : response_message_type {
    static constexpr std::uint16_t opcode = response_bit | Command::opcode;
    static constexpr const node_name_type& key_name = Command::key_name;

    response_class() : response_message_type(opcode) {}

    static std::unique_ptr<message_type> create() { return std::make_unique<Self>(); }
};

} // namespace Voxlane::protocol
