#pragma once

#include "audionode/protocol/message.h"
#include "audionode/protocol/node_names.h"

#include <map>
#include <memory>

namespace Voxlane::protocol {

/// Makes messages by their key: an opcode means something only together with a node's name.
class message_factory_type {
public:
    /// False when the class's key is taken.
    template <class M>
    bool add()
    {
        return m_creators.try_emplace({M::opcode, M::key_name}, &M::create).second;
    }

    /// Null for a key without a class.
    std::unique_ptr<message_type> create(std::uint16_t opcode, const node_name_type& name) const
    {
        const auto found = m_creators.find({opcode, name});
        return found == m_creators.end() ? nullptr : found->second();
    }

private:
    struct factory_key_type {
        std::uint16_t m_opcode;
        node_name_type m_name;
    };

    struct factory_key_less {
        bool operator()(const factory_key_type& left, const factory_key_type& right) const
        {
            if (left.m_opcode != right.m_opcode)
                return left.m_opcode < right.m_opcode;
            return node_name_less{}(left.m_name, right.m_name);
        }
    };

    std::map<factory_key_type, std::unique_ptr<message_type> (*)(), factory_key_less> m_creators;
};

} // namespace Voxlane::protocol
