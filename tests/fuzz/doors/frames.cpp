// Audio-network frames, through the driver's ring to the nodes. An input is a series of steps, each a
// kind, a 32-bit number, a length byte and that many bytes.
#include "audionode/identify/point_node_remote.h"
#include "audionode/nodes/remote_node.h"
#include "audionode/transport/network_transport.h"
#include "tests/driver/stand_in_driver.h"
#include "tests/fuzz/doors/door.h"

#include <utility>

namespace fuzz {
namespace {

using namespace support;
using namespace Voxlane;

constexpr Mac kOwnMac{0x02, 0, 0, 0, 0x0a, 0xf1};

enum Step : char { kDeliver, kDeliverUnread, kClaimLength, kSetStatus, kSetWriteIndex, kSteps };

/// The handler's nodes, with this thread for their listener.
class Node {
public:
    Node()
    {
        m_point.register_node(m_remote);
        Require(m_transport.open({kOwnMac}, false, /*wait=*/false), "the transport opens");
    }

    void ReadRing()
    {
        std::uint32_t frames = 0;
        for (msg_buffer_type buffer; m_transport.recieve_msg(buffer) == transport_result::ok;) {
            Require(++frames < receive_ring_type::slot_count, "the ring runs dry");
            // A block of exactly its size, so that the sanitizer sees a read past the end.
            m_registry.handle_frame(Join(buffer.frame()));
        }
    }

private:
    network_transport_type m_transport;
    protocol::packet_codec_type m_codec;
    node_registry_type m_registry{m_codec, m_transport};
    remote_point_led_controller_type m_led;
    remote_node_type m_remote{m_transport, m_codec, {address_type_ipv4, 50000, 1, {}, "K:;T:;N:;23"}};
    point_node_remote_type m_point{"point", m_transport, m_codec, &m_registry, m_led};
};

void Feed(std::string_view input)
{
    StandInDriver driver({{kOwnMac, "Stage"}});
    Node node;
    while (!input.empty()) {
        const int step = TakeByte(input) % kSteps;
        std::uint32_t number = 0;
        for (std::size_t i = 0; i < sizeof number; ++i)
            number |= std::uint32_t{TakeByte(input)} << 8 * i;
        Frame frame(TakeByte(input));
        for (std::uint8_t& byte : frame)
            byte = TakeByte(input);

        switch (step) {
        case kClaimLength: driver.Deliver(kOwnMac, frame, number); break;
        case kSetStatus: driver.SetRingWord(kOwnMac, StandInDriver::kStatus, number); break;
        case kSetWriteIndex: driver.SetRingWord(kOwnMac, StandInDriver::kWriteIndex, number); break;
        default: driver.Deliver(kOwnMac, frame);
        }
        if (step != kDeliverUnread)
            node.ReadRing();
    }
}

std::string StepOf(Step step, char number, const Frame& frame = {})
{
    return std::string{step, number, 0, 0, 0, static_cast<char>(frame.size())} +
           std::string(frame.begin(), frame.end());
}

Inputs Seeds()
{
    const Frame enquiry = ConnectionInfoCommand(kOwnMac);
    Inputs seeds{StepOf(kDeliver, 0, Join(kBroadcastMac, kPeerMac, Hex("0806 0001 0800"))),
                 StepOf(kDeliverUnread, 0, enquiry) + StepOf(kClaimLength, 20, enquiry) +
                     StepOf(kSetWriteIndex, 49) + StepOf(kSetStatus, 1) + StepOf(kDeliver, 0, enquiry)};
    // Enough to fill the identify queue and to go round the ring.
    std::string& flood = seeds.emplace_back();
    for (std::uint32_t i = 0; i <= receive_ring_type::slot_count; ++i)
        flood += StepOf(kDeliver, 0, ProtocolFrame(kOwnMac, kPeerMac, "0900 0105 0000 0700 0801"));
    // Each command and each response: lun version, destination, source and opcode.
    for (const std::string fields :
         {"0105 0000 0000 0100", "0105 0000 0000 0201", "0105 0000 0000 0501", "0105 0000 0000 0601",
          "0105 0000 0000 0801", "0105 0000 0000 0901", "0105 0000 0000 0a01", "0101 0b00 0b00 010c"}) {
        Frame frame = ProtocolFrame(kOwnMac, kPeerMac, "0900" + fields, Hex("0000 0000 0100 0000 04000000"));
        seeds.push_back(StepOf(kDeliver, 0, frame));
        constexpr std::size_t kOpcodeHighByte = 25;
        frame[kOpcodeHighByte] |= protocol::response_bit >> 8;
        seeds.push_back(StepOf(kDeliver, 0, frame));
    }
    return seeds;
}

} // namespace

const Door kFrames{"frames", Seeds, Feed};

} // namespace fuzz
