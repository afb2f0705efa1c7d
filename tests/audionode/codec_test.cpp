// The codec's rules that no answer of the node shows, and the diagnostics.
#include "audionode/diagnostics/logger.h"
#include "audionode/diagnostics/socket_errors.h"
#include "audionode/protocol/messages.h"
#include "audionode/protocol/packet_codec.h"
#include "tests/audionode/stage.h"
#include "tests/support/temp_folder.h"

namespace Voxlane::protocol {
namespace {

using namespace std::string_literals;

Frame bytes_of(const msg_buffer_type& buffer)
{
    return Join(buffer.frame());
}

class Codec : public Test {
protected:
    Codec()
    {
        m_codec
            .register_messages<point_list_get_cmd_msg_type, point_list_get_rsp_msg_type,
                               point_node_status_get_rsp_msg_type, point_eth_led_set_cmd_msg_type,
                               point_eth_led_capable_rsp_msg_type, remote_connection_info_get_rsp_msg_type>();
    }

    Frame written(const message_type& message)
    {
        msg_buffer_type buffer;
        m_codec.packetize_to_buffer(message, buffer);
        return bytes_of(buffer);
    }

    packet_codec_type m_codec;
};

TEST(Fields, AdaptToTheirSizeOnTheWire)
{
    const struct {
        std::size_t wire_size;
        byte_order order;
        const char* wire;
        std::uint16_t read_back;
    } cases[] = {
        {4, byte_order::little, "3412 0000", 0x1234},
        {4, byte_order::big, "0000 1234", 0x1234},
        {1, byte_order::little, "34", 0x34},
        {1, byte_order::big, "34", 0x34},
    };
    for (const auto& [wire_size, order, wire, read_back] : cases) {
        std::uint16_t value = 0x1234;
        msg_buffer_type buffer;
        packetizer_type(buffer).write_field(&value, sizeof value, wire_size, order);
        EXPECT_EQ(bytes_of(buffer), Hex(wire));

        const Frame frame = Hex(wire + "77"s);
        depacketizer_type in(frame);
        in.read_field(&value, sizeof value, wire_size, order);
        EXPECT_EQ(value, read_back);
        EXPECT_EQ(in.read_u16("past the end"), 0xFF77);
    }
}

TEST_F(Codec, WritesBackWhatItRead)
{
    const auto info = [](const char* addresses) {
        return Join(Hex("0000 0000 51c3"), Hex(addresses), Frame(24), Hex("0200"), "hiX.Y.ZELK"s,
                    Hex("0100"));
    };
    const std::pair<const char*, Frame> messages[] = {
        {"0000 0700 0801", Hex("01020304")},
        {"0700 0000 0281", Hex("0000 0000 0100 0000 0b00 0000")},
        {"0700 6400 0281", Hex("0000 0000 0000 0000")},
        {"0700 0000 0281", Hex("1200 0300")},
        {"0700 0000 0681", Join(Hex("0000 0000 0100 0000 ff000000"), Frame(255, 'd'))},
        {"0700 0000 0681", Hex("0000 0000 0100 0000 00000000")},
        {"0700 0000 0681", Hex("1200 0000")},
        {"0700 0000 0981", Hex("ff00 0000 01 00")},
        {"0700 0b00 018c", info("0100 0000 0a0200c0 0000000000000000")},
        {"0700 6f00 018c", info("0200 0000 00000000 0102030405060708")},
        {"0700 0b00 018c", Hex("1200 0000")},
    };
    for (const auto& [fields, body] : messages) {
        const Frame frame = to_peer("0900 0105"s + fields, body);
        const auto message = m_codec.create_from_packet(frame);
        ASSERT_TRUE(message) << fields;
        EXPECT_EQ(written(*message), frame);
    }
}

TEST_F(Codec, ALongStatusTextTravelsAsItsLengthAlone)
{
    point_node_status_get_rsp_msg_type status;
    status.m_description_str.assign(256, 'd');
    const Frame frame = written(status);
    EXPECT_EQ(Frame(frame.begin() + 44, frame.end()), Hex("00010000"));

    const auto read =
        m_codec.create_from_packet(to_peer("0000 0105 0700 0000 0681", Hex("0000 0000 0100 0000")));
    EXPECT_EQ(dynamic_cast<point_node_status_get_rsp_msg_type&>(*read).m_description_str, "");
}

TEST_F(Codec, NeverWritesBeyondAFrame)
{
    point_list_get_rsp_msg_type list;
    list.m_node_count = 0xFFFF;
    EXPECT_THAT(written(list), SizeIs(1500));
}

TEST_F(Codec, KnowsAClassOnlyOnceItIsRegistered)
{
    const remote_connection_info_get_cmd_msg_type command;
    EXPECT_THAT(written(command), IsEmpty());
    EXPECT_FALSE(m_codec.create_from_packet(ConnectionInfoCommand(own_mac)));

    EXPECT_TRUE(m_codec.register_message<remote_connection_info_get_cmd_msg_type>());
    EXPECT_FALSE(m_codec.register_message<remote_connection_info_get_cmd_msg_type>());
    EXPECT_EQ(written(command), Join(Frame(12), Hex("8908 0105 0000 0101 0000 0000 010c"), Frame(10)));
    EXPECT_TRUE(m_codec.create_from_packet(ConnectionInfoCommand(own_mac)));
}

TEST_F(Codec, TracesTheFieldsThatItReadsIntoAnOpenLog)
{
    const TempFolder folder;
    log_line(log_level::fatal, "not yet open");
    ASSERT_TRUE(logger_type::instance()->open(folder.Path("frames"), log_level::frame));
    m_codec.create_from_packet(to_peer("0000 0105 0700 0000 0981", Hex("2100 0000 01 00")));
    log_line(log_level::frame, "no longer tracing");
    EXPECT_EQ(logger_type::instance(true), nullptr);

    const std::string log = folder.Read("frames");
    for (const char* line :
         {"point_eth_led_capable_rsp_msg_type --", " [General] [FRAME] \tm_opcode = 33033",
          "= 00:11:22:33:44:55", "src lun version 1.5", "= unknown err. [33]", "capable = true"})
        EXPECT_THAT(log, HasSubstr(line));
    EXPECT_THAT(log, Not(AnyOf(HasSubstr("not yet open"), HasSubstr("no longer tracing"))));
}

TEST(Vocabulary, NamesResultsAndSocketErrors)
{
    EXPECT_EQ(result_code_name(18), "CMRC_UNKNOWN_CONTROL_MESSAGE");
    EXPECT_EQ(socket_error_from_os(10061), 106);
    EXPECT_EQ(socket_error_from_os(10091), 999);
    EXPECT_STREQ(socket_error_tables::by_code(106)->m_text, "Connection refused");
    EXPECT_EQ(socket_startup(), 0);
}

} // namespace
} // namespace Voxlane::protocol
