// What a running node puts on the wire. A header's fields are written in their order there:
// workgroup, lun version, destination number, source number, opcode.
#include "audionode/nodes/msg_listener.h"
#include "audionode/nodes/point_node.h"
#include "audionode/nodes/remote_node.h"
#include "audionode/transport/network_transport.h"
#include "tests/audionode/stage.h"

namespace Voxlane {
namespace {

using namespace std::string_literals;

class Answers : public Stage {
protected:
    void SetUp() override { ASSERT_TRUE(start()); }
};

const Frame foreign_broadcast = Join(kBroadcastMac, kPeerMac, Hex("0806 0001 0800"));

/// Bytes 26 and 27, which nobody reads, set to something else than the zeros that are sent.
Frame with_reserved_bytes(Frame frame)
{
    frame.at(26) = 0xab;
    frame.at(27) = 0xcd;
    return frame;
}

Frame status_answer(const std::string& status)
{
    return to_peer("0300 0105 0700 0000 0681",
                   Join(Hex("0000 0000" + status + "0000 0d000000"), "remote_vl_win"s));
}

TEST_F(Answers, EachCommandGetsItsExactFrame)
{
    const struct {
        const char* what;
        Frame command, answer;
    } exchanges[] = {
        {"list", from_peer("0900 0105 0000 0700 0201"),
         to_peer("0300 0105 0700 0000 0281", Hex("0000 0000 0200 0000 0000 0b00"))},
        {"first status", from_peer("0900 0105 0000 0700 0601"), status_answer("0000")},
        {"initialize", from_peer("0900 0105 0000 0700 0501"),
         to_peer("0300 0105 0700 0000 0581", Hex("0000 0000"))},
        {"second status", from_peer("0900 0105 0000 0700 0601"), status_answer("0100")},
        {"uninitialize", from_peer("0900 0105 0000 0700 0a01"),
         to_peer("0300 0105 0700 0000 0a81", Hex("0000 0000"))},
        {"third status", from_peer("0900 0105 0000 0700 0601"), status_answer("0000")},
        {"LED set", from_peer("0900 0105 0000 0700 0801", "01000000"),
         to_peer("0300 0105 0700 0000 0881", Hex("0000 0000"))},
        {"LED capable, broadcast", ProtocolFrame(kBroadcastMac, kPeerMac, "0900 0105 0000 0700 0901"),
         to_peer("0300 0105 0700 0000 0981", Hex("0000 0000 01 00"))},

        {"the point's version", from_peer("0900 0104 0000 0700 0201"),
         to_peer("0900 0105 0700 0000 0180", Hex("0000 0000"))},
        {"the remote node's version", from_peer("0900 0105 0b00 0700 010c"),
         to_peer("0900 0101 0700 0b00 0180", Hex("0000 0000"))},
        {"no class", from_peer("0900 0105 0000 0700 0701"),
         to_peer("0900 0105 0700 0000 0781", Hex("1200 0000"))},
        {"no class, from everybody", ProtocolFrame(own_mac, kBroadcastMac, "0900 0105 0000 0700 0701"),
         ProtocolFrame(kBroadcastMac, own_mac, "0900 0105 0700 0000 0781", Hex("1200 0000"))},
        {"another node's class", from_peer("0900 0101 0b00 0700 0201"),
         to_peer("0900 0101 0700 0b00 0281", Hex("1200 0000"))},
        {"no handler", from_peer("0900 0105 0000 0700 0100"),
         to_peer("0900 0105 0700 0000 0180", Hex("1200 0000"))},

        {"list, reserved bytes set", with_reserved_bytes(from_peer("0900 0105 0000 0700 0201")),
         to_peer("0300 0105 0700 0000 0281", Hex("0000 0000 0200 0000 0000 0b00"))},
        {"the point's version, reserved bytes set",
         with_reserved_bytes(from_peer("0900 0104 0000 0700 0201")),
         to_peer("0900 0105 0700 0000 0180", Hex("0000 0000"))},
        {"no class, reserved bytes set", with_reserved_bytes(from_peer("0900 0105 0000 0700 0701")),
         to_peer("0900 0105 0700 0000 0781", Hex("1200 0000"))},

        {"advert", foreign_broadcast, Join(kPeerMac, own_mac, Hex("8908 0105"))},
    };
    for (const auto& [what, command, answer] : exchanges)
        EXPECT_THAT(answers_to(command), ElementsAre(answer)) << what;
}

TEST_F(Answers, ConnectionInformationCarriesOneAddressAndWhatFitsOfTheDescription)
{
    const struct {
        std::uint32_t type;
        std::string description;
        const char* addresses;
        Frame sent;
    } cases[] = {
        {address_type_ipv4, "K:;23", "0100 0000 0a0200c0 0000000000000000", Join(Hex("0500"), "K:;23"s)},
        {address_type_ipv6, "", "0200 0000 00000000 0102030405060708", Hex("0000")},
        {3, std::string(65540, 'd'), "0300 0000 00000000 0000000000000000",
         Join(Hex("7e05"), Frame(1406, 'd'))},
    };
    for (const auto& [type, description, addresses, sent] : cases) {
        m_info.address_type = type;
        m_info.description = description;
        ASSERT_TRUE(start());
        const Frame body =
            Join(Hex("0000 0000 51c3"), Hex(addresses), Frame(24), sent, "X.Y.ZELK"s, Hex("0100"));
        EXPECT_THAT(answers_to(ConnectionInfoCommand(own_mac)),
                    ElementsAre(to_peer("0900 0101 0700 0b00 018c", body)))
            << type;
    }
}

TEST_F(Answers, SomeFramesGetNone)
{
    const std::pair<const char*, Frame> frames[] = {
        {"no such node", from_peer("0900 0108 0700 0700 0201")},
        {"foreign, but not broadcast", Join(own_mac, kPeerMac, Hex("0806 0001 0800"))},
        {"no handler, from everybody", ProtocolFrame(own_mac, kBroadcastMac, "0900 0105 0000 0700 0100")},
        {"a response of a wrong version", from_peer("0900 0104 0000 0000 0281")},
        {"a response with a class", from_peer("0900 0105 0000 0000 0281", "0000 0000 ffff")},
        {"a response without a class", from_peer("0900 0105 0000 0900 0281")},
        {"an empty frame", {}},
    };
    for (const auto& [what, frame] : frames)
        EXPECT_THAT(answers_to(frame), IsEmpty()) << what;
}

TEST_F(Answers, TwoNodesWiredToEachOtherFallSilent)
{
    const auto other = create_remote_vl_handler();
    ASSERT_TRUE(other->start(other_mac_text, m_info, true, nullptr));

    const auto advert = answers_to(Join(kBroadcastMac, other_mac, Hex("0806 0001")));
    ASSERT_THAT(advert, SizeIs(1));
    const auto refusal = answers_to(advert[0], other_mac);
    ASSERT_THAT(refusal, SizeIs(1));

    EXPECT_EQ(printed_by([&] { EXPECT_THAT(answers_to(refusal[0]), IsEmpty()); }),
              "opcode demuxer got unregistered opcode=8001\n");
}

TEST_F(Answers, AFrameWithoutAClassIsDumped)
{
    EXPECT_EQ(printed_by([&] { answers_to(from_peer("1f00 0101 0b00 0700 0a8d")); }),
              "create_from_packet failed.\n"
              "*** dumping header (ver 1.5) (src_lun_ver 1,1)***\n"
              "m_dst_node_id=       (02:00:00:00:0a:f1,11)\n"
              "m_src_node_id=       (00:11:22:33:44:55,7)\n"
              "m_opcode=            0x8d0a\n"
              "m_ethertype=         0x8908\n"
              "m_workgroup_id=      0x1f\n"
              "m_user0=             0x84030201\n"
              "m_user1=             0x6\n"
              "**********************\n");
}

/// A point on its own, driven from the test's thread.
class PlainPoint : public Stage {
protected:
    void SetUp() override { ASSERT_TRUE(m_transport.open({own_mac}, false, true)); }

    network_transport_type m_transport;
    protocol::packet_codec_type m_codec;
    point_node_type m_point{"plain", m_transport, m_codec, nullptr};
};

TEST_F(PlainPoint, HasNoLed)
{
    m_point.handle_packet(from_peer("0900 0105 0000 0700 0801", "01000000"));
    EXPECT_EQ(m_driver.NextSent(own_mac), to_peer("0300 0105 0700 0000 0881", Hex("ff00 ff00")));
    m_point.handle_packet(from_peer("0900 0105 0000 0700 0901"));
    EXPECT_EQ(m_driver.NextSent(own_mac), to_peer("0300 0105 0700 0000 0981", Hex("0000 0000 00 00")));
}

TEST_F(PlainPoint, TakesANumberOnce)
{
    remote_node_type first(m_transport, m_codec, m_info), second(m_transport, m_codec, m_info);
    EXPECT_TRUE(m_point.register_node(first));
    EXPECT_EQ(printed_by([&] { EXPECT_FALSE(m_point.register_node(second)); }),
              "node::point register_node failed, NODE_ALREADY_REGISTERED \n");
    EXPECT_THAT(m_point.get_node_numbers(), ElementsAre(0, 11));
}

TEST_F(PlainPoint, ExpectsTheVersionOfTheNumberAddressed)
{
    opcode_demuxer_type demuxer(m_codec, m_transport);
    EXPECT_TRUE(demuxer.check_version(from_peer("0000 010d 6700 0700 0201")));
    EXPECT_TRUE(demuxer.check_version(from_peer("0000 0105 6400 0700 0201")));
    EXPECT_TRUE(demuxer.check_version(from_peer("0000 0205 6400 6400 0201")));

    EXPECT_FALSE(demuxer.check_version(from_peer("0000 ffff 0800 0700 0201")));
    EXPECT_EQ(m_driver.NextSent(own_mac), to_peer("0000 ffff 0700 0800 0180", Hex("0000 0000")));
}

TEST_F(PlainPoint, SaysWhichAnswerItCouldNotSend)
{
    m_driver.SetCondition({.failingControl = StandInDriver::kSendControl});
    const std::pair<const char*, const char*> cases[] = {
        {"0105 0000 0700 0201", "handle_list_get_cmd, send_msg failed.\n"},
        {"0105 0000 0700 0501", "handle_description_get_proxy_cmd, send_msg failed.\n"},
        {"0104 0000 0700 0201", "failed to send incorrect version rsp\n"},
        {"0105 0000 0700 0100",
         "failed to send bad opcode frame\nopcode demuxer got unregistered opcode=1\n"},
    };
    for (const auto& each : cases)
        EXPECT_EQ(printed_by([&] { m_point.handle_packet(from_peer("0000"s + each.first)); }), each.second);
}

TEST_F(PlainPoint, CanBeListenedForInTheCallersThread)
{
    node_registry_type registry(m_codec, m_transport);
    registry.add_node(m_point);
    msg_listener_type listener(m_transport, registry);

    std::jthread caller([&] { EXPECT_TRUE(listener.start(true)); });
    EXPECT_THAT(answers_to(foreign_broadcast), SizeIs(1));
    listener.stop();
}

} // namespace
} // namespace Voxlane
