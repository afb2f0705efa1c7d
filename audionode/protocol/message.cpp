#include "audionode/protocol/message.h"

#include "audionode/diagnostics/logger.h"
#include "audionode/diagnostics/trace.h"

namespace Voxlane::protocol {
namespace {

constexpr std::size_t reserved_size = 2;

void write_version(packetizer_type& out, version_type version)
{
    out.write_u8(version.m_major);
    out.write_u8(version.m_minor);
}

version_type read_version(depacketizer_type& in)
{
    return {.m_major = in.read_u8(), .m_minor = in.read_u8()};
}

version_type traced_lun_version(version_type version)
{
    log_line(log_level::frame, "\tsrc lun version ", int{version.m_major}, '.', int{version.m_minor});
    return version;
}

void dump_field(const char* name, const node_id_type& id)
{
    trace_printf(true, "%-20s (%s,%d)\n", name, id.m_point_address.to_string().c_str(), id.m_number);
}

void dump_field(const char* name, unsigned value)
{
    trace_printf(true, "%-20s 0x%x\n", name, value);
}

} // namespace

void message_type::packetize(packetizer_type& out) const
{
    out.write_mac(m_dst_node_id.m_point_address);
    out.write_mac(m_src_node_id.m_point_address);
    out.write_u16(m_ethertype, byte_order::big);
    write_version(out, m_version);
    out.write_u16(m_workgroup_id);
    write_version(out, traced_lun_version(m_src_lun_version));
    out.write_u16(m_dst_node_id.m_number);
    out.write_u16(m_src_node_id.m_number);
    out.write_u16(m_opcode);
    out.write_zeros(reserved_size);
    out.write_u32(m_user0);
    out.write_u32(m_user1);
}

void message_type::depacketize(depacketizer_type& in)
{
    m_dst_node_id.m_point_address = in.read_mac("m_dst_node_id.m_point_address");
    m_src_node_id.m_point_address = in.read_mac("m_src_node_id.m_point_address");
    m_ethertype = in.read_u16("m_ethertype", byte_order::big);
    m_version = read_version(in);
    m_workgroup_id = in.read_u16("m_workgroup_id");
    m_src_lun_version = traced_lun_version(read_version(in));
    m_dst_node_id.m_number = in.read_u16("m_dst_node_id.m_number");
    m_src_node_id.m_number = in.read_u16("m_src_node_id.m_number");
    m_opcode = in.read_u16("m_opcode");
    in.skip(reserved_size);
    m_user0 = in.read_u32("m_user0");
    m_user1 = in.read_u32("m_user1");
}

message_type message_type::from_raw_frame(frame_view_type frame)
{
    message_type header(0);
    depacketizer_type in(frame);
    header.depacketize(in);
    return header;
}

void message_type::copy_header(const message_type& source)
{
    const std::uint16_t own_opcode = m_opcode;
    *this = source;
    m_opcode = own_opcode;
}

void message_type::make_response_header(const message_type& request, const mac_address_type& local_address)
{
    copy_header(request);
    m_dst_node_id = request.m_src_node_id;
    m_src_node_id = {local_address, request.m_dst_node_id.m_number};
}

void message_type::dump() const
{
    trace_printf(true, "*** dumping header (ver %d.%d) (src_lun_ver %d,%d)***\n", m_version.m_major,
                 m_version.m_minor, m_src_lun_version.m_major, m_src_lun_version.m_minor);
    dump_field("m_dst_node_id=", m_dst_node_id);
    dump_field("m_src_node_id=", m_src_node_id);
    dump_field("m_opcode=", m_opcode);
    dump_field("m_ethertype=", m_ethertype);
    dump_field("m_workgroup_id=", m_workgroup_id);
    dump_field("m_user0=", m_user0);
    dump_field("m_user1=", m_user1);
    trace_printf(true, "**********************\n");
}

void response_message_type::packetize(packetizer_type& out) const
{
    message_type::packetize(out);
    out.write_u16(m_result_code);
    out.write_u16(m_result_subcode);
}

void response_message_type::depacketize(depacketizer_type& in)
{
    message_type::depacketize(in);
    m_result_code = in.read_result_code("m_result_code");
    m_result_subcode = in.read_u16("m_result_subcode");
}

} // namespace Voxlane::protocol
