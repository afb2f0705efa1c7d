// What the node's tests share: a driver with two adapters, and ways to talk to a node on it.
#pragma once

#include "audionode/remote_vl_handler.h"
#include "tests/driver/stand_in_driver.h"
#include "tests/support/wait.h"

#include <gmock/gmock.h>

namespace Voxlane {

using namespace support;
using namespace testing;

inline constexpr Mac own_mac{0x02, 0, 0, 0, 0x0a, 0xf1};
inline constexpr Mac other_mac{0x02, 0, 0, 0, 0x0a, 0xf2};
inline constexpr const char* own_mac_text = "02:00:00:00:0a:f1";
inline constexpr const char* other_mac_text = "02:00:00:00:0a:f2";

inline Frame from_peer(const std::string& fields, const std::string& body = "")
{
    return ProtocolFrame(own_mac, kPeerMac, fields, Hex(body));
}

inline Frame to_peer(const std::string& fields, const Frame& body)
{
    return ProtocolFrame(kPeerMac, own_mac, fields, body);
}

template <class Action>
std::string printed_by(Action action)
{
    internal::CaptureStdout();
    action();
    return internal::GetCapturedStdout();
}

class Stage : public Test {
protected:
    bool start(identify_sink_type* sink = nullptr)
    {
        return m_handler->start(own_mac_text, m_info, true, sink);
    }

    /// All that a frame makes the node send. A second command, with a mark, shows when it has finished.
    std::vector<Frame> answers_to(const Frame& frame, const Mac& adapter = own_mac)
    {
        constexpr Mac mark{0x02, 'p', 'r', 'o', 'b', 'e'};
        m_driver.Deliver(adapter, frame);
        m_driver.Deliver(adapter, ProtocolFrame(adapter, mark, "0000 0105 0000 0000 0201"));

        std::vector<Frame> answers;
        for (Frame sent; !(sent = m_driver.NextSent(adapter)).empty(); answers.push_back(sent))
            if (std::equal(mark.begin(), mark.end(), sent.begin()))
                return answers;
        ADD_FAILURE() << "the node has stopped answering";
        return answers;
    }

    // One name for both: only the address tells them apart.
    StandInDriver m_driver{{{other_mac, "Stage"}, {own_mac, "Stage"}}};
    connection_info_type m_info{
        address_type_ipv4, 0xC351, 0xC000020A, {1, 2, 3, 4, 5, 6, 7, 8}, "K:;T:;N:;23"};
    std::unique_ptr<RemoteVLHandler> m_handler = create_remote_vl_handler();
};

} // namespace Voxlane
