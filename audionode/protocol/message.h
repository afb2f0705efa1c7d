// The header that every frame of the protocol begins with, and the result that every response adds.
#pragma once

#include "audionode/protocol/depacketizer.h"
#include "audionode/protocol/packetizer.h"
#include "audionode/protocol/result_codes.h"

namespace Voxlane {

struct node_id_type {
    mac_address_type m_point_address;
    std::uint16_t m_number = 0;
};

namespace protocol {

struct version_type {
    std::uint8_t m_major = 0;
    std::uint8_t m_minor = 0;

    bool operator==(const version_type&) const = default;
};

inline constexpr std::uint16_t ethertype = 0x8908;
inline constexpr version_type protocol_version{1, 5};
/// A response's opcode is its command's with this bit.
inline constexpr std::uint16_t response_bit = 0x8000;

/// A derived class hides packetize and depacketize with its own; the codec finds them by the class.
struct message_type {
    explicit message_type(std::uint16_t opcode, std::uint8_t major = 0, std::uint8_t minor = 0)
        : m_src_lun_version{major, minor}, m_opcode(opcode)
    {
    }
    virtual ~message_type() = default;

    /// The header of any frame, whatever its class.
    static message_type from_raw_frame(frame_view_type frame);

    void packetize(packetizer_type& out) const;
    void depacketize(depacketizer_type& in);

    /// All but the opcode.
    void copy_header(const message_type& source);
    /// The request's header, addressed back to its sender. The opcode stays.
    void make_response_header(const message_type& request, const mac_address_type& local_address);

    bool is_response() const { return (m_opcode & response_bit) != 0; }

    /// To standard output.
    void dump() const;

    node_id_type m_dst_node_id;
    node_id_type m_src_node_id;
    version_type m_version = protocol_version;
    /// The version of the addressed node's command set that the sender speaks.
    version_type m_src_lun_version;
    std::uint16_t m_opcode;
    std::uint16_t m_ethertype = ethertype;
    std::uint16_t m_workgroup_id = 0;
    // The requester's own, echoed in the response.
    std::uint32_t m_user0 = 0;
    std::uint32_t m_user1 = 0;
};

struct response_message_type : message_type {
    explicit response_message_type(std::uint16_t opcode) : message_type(opcode) {}

    void packetize(packetizer_type& out) const;
    void depacketize(depacketizer_type& in);

    bool succeeded() const { return m_result_code == result_code::success; }

    // Their low 16 bits travel.
    std::uint32_t m_result_code = result_code::success;
    std::uint32_t m_result_subcode = result_code::success;
};

} // namespace protocol
} // namespace Voxlane
