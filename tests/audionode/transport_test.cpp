// The driver's controls and its receive ring.
#include "audionode/transport/network_transport.h"
#include "tests/audionode/stage.h"

namespace Voxlane {
namespace {

using namespace kvKalvoV9_9;

constexpr std::uint32_t half_an_hour_ms = 1'800'000;

class Link : public Stage {
protected:
    KTErr read() { return m_link.read_frame(m_buffer, m_length); }

    interface_link_type m_link;
    Frame m_buffer = Frame(64);
    std::uint32_t m_length = 0;
};

TEST(AdapterList, BeginsWithNoneAndTrustsNeitherCountNorTerminator)
{
    const std::string unterminated(256, 'n');
    StandInDriver driver(std::vector<StandInDriver::Adapter>(12, {own_mac, unterminated}));

    std::vector<adapter_record_type> records;
    ASSERT_TRUE(network_transport_type::list_adapters(records));
    ASSERT_THAT(records, SizeIs(11));
    EXPECT_THAT(records[0], FieldsAre("None", "None", "00:00:00:00:00:00", null_mac_address));
    for (const auto& record : std::span(records).subspan(1))
        EXPECT_THAT(record, FieldsAre(unterminated, unterminated, own_mac_text, mac_address_type{own_mac}));

    driver.SetCondition({.version = 16});
    EXPECT_FALSE(network_transport_type::list_adapters(records));
    EXPECT_THAT(records, IsEmpty());
    EXPECT_EQ(driver.OpenDevices(), 0u);
}

TEST_F(Link, EachFailureHasItsCode)
{
    const std::pair<StandInDriver::Condition, KTErr> cases[] = {
        {{.present = false}, eFMFileNotFound},
        {{.version = 16}, eDeprecated},
        {{.version = 18}, eDeprecated},
        {{.failingControl = StandInDriver::kVersionControl}, eFMReadFailed},
        {{.failingControl = StandInDriver::kBindControl}, eFMOpenFailed},
    };
    for (const auto& [condition, error] : cases) {
        m_driver.SetCondition(condition);
        EXPECT_EQ(m_link.driver_bind({own_mac}, 0), error);
        EXPECT_EQ(m_driver.OpenDevices(), 0u);
    }
    EXPECT_EQ(read(), eFMFileNotOpened);
    EXPECT_EQ(m_link.driver_send(m_buffer), eFMFileNotOpened);

    m_driver.SetCondition({.failingControl = StandInDriver::kSendControl});
    ASSERT_EQ(m_link.driver_bind({own_mac}, 0), eNoErr);
    EXPECT_EQ(m_link.driver_bind({own_mac}, 0), eFMTooManyOpenFiles);
    EXPECT_EQ(m_link.driver_send(m_buffer), eFMWriteFailed);
    EXPECT_EQ(read(), eFMEndOfFile);
}

TEST_F(Link, TheNullAdapterSwallowsFramesAndTimesOut)
{
    for (const std::uint32_t timeout : {5u, interface_link_type::no_timeout}) {
        ASSERT_EQ(m_link.driver_bind(null_mac_address, timeout), eNoErr);
        EXPECT_EQ(m_driver.OpenDevices(), 0u);
        EXPECT_EQ(m_link.driver_send(m_buffer), eNoErr);
        EXPECT_EQ(read(), eTimeOut);
        m_link.close();
    }
}

TEST_F(Link, FramesFromAnotherThreadArriveInOrderRoundAndRoundTheRing)
{
    constexpr std::uint8_t burst = 49, bursts = 5;
    m_driver.SetCondition({.firstWriteIndex = 47});
    ASSERT_EQ(m_link.driver_bind({own_mac}, std::chrono::milliseconds(kPatience).count()), eNoErr);

    for (std::uint8_t first = 0; first < burst * bursts; first += burst) {
        const std::jthread network([&] {
            for (std::uint8_t i = first; i < first + burst; ++i)
                m_driver.Deliver(own_mac, Frame(m_buffer.size(), i));
        });
        for (std::uint8_t i = first; i < first + burst; ++i) {
            ASSERT_EQ(read(), eNoErr);
            ASSERT_THAT(m_buffer, Each(i));
        }
    }
}

TEST_F(Link, ALostRingFailsOneReadAndTheNextBindsAgain)
{
    ASSERT_EQ(m_link.driver_bind({own_mac}, 0), eNoErr);
    const std::pair<std::size_t, std::uint32_t> losses[] = {{StandInDriver::kStatus, 1},
                                                            {StandInDriver::kWriteIndex, 50},
                                                            {StandInDriver::kWriteIndex, 0xFFFFFFFF}};
    for (const auto& [offset, value] : losses) {
        m_driver.SetRingWord(own_mac, offset, value);
        EXPECT_EQ(read(), eFMFileNotOpened);
        EXPECT_EQ(m_driver.OpenDevices(), 0u);
        EXPECT_EQ(m_link.driver_send(m_buffer), eFMFileNotOpened);

        EXPECT_EQ(read(), eFMEndOfFile);
        m_driver.Deliver(own_mac, Frame(100));
        EXPECT_EQ(read(), eNoErr);
        EXPECT_EQ(m_length, 100u);
    }
}

TEST_F(Link, ARingThatIsBadFromTheStartIsNeverRead)
{
    m_driver.SetCondition({.firstWriteIndex = 50});
    ASSERT_EQ(m_link.driver_bind({own_mac}, 0), eNoErr);
    m_driver.Deliver(own_mac, Frame(100));
    EXPECT_EQ(read(), eFMFileNotOpened);
    EXPECT_FALSE(m_link.check_link());
}

TEST_F(Link, AWaitingReadEndsWithTheRingOrTheLink)
{
    const std::function<void()> endings[] = {
        [&] { m_driver.SetRingWord(own_mac, StandInDriver::kWriteIndex, 50); },
        [&] { m_link.close(); },
    };
    ASSERT_EQ(m_link.driver_bind({own_mac}, half_an_hour_ms), eNoErr);
    m_link.interrupt_read();
    EXPECT_EQ(read(), eTimeOut);

    for (const auto& end : endings) {
        ASSERT_TRUE(m_link.check_link());
        Event reading;
        const std::jthread reader([&] {
            reading.Set();
            EXPECT_EQ(read(), eFMFileNotOpened);
        });
        EXPECT_TRUE(reading.Wait());
        end();
    }
    EXPECT_EQ(m_driver.OpenDevices(), 0u);
}

using Transport = Stage;

TEST_F(Transport, PadsShortFramesAndReportsNoMoreThanItCopied)
{
    const struct {
        std::uint32_t claimed, room, copied, reported;
    } cases[] = {
        {42, 1500, 42, 60},       {0, 1500, 0, 60},         {61, 1500, 61, 61},
        {1500, 1500, 1500, 1500}, {1501, 1500, 1500, 1500}, {0xFFFFFFFF, 4000, 1500, 1500},
        {200, 100, 100, 100},     {10, 20, 10, 20},
    };
    network_transport_type transport;
    ASSERT_TRUE(transport.open({own_mac}, false, false));
    for (const auto& [claimed, room, copied, reported] : cases) {
        m_driver.Deliver(own_mac, Frame(1500, 0xAB), claimed);
        Frame buffer(room, 0xCD);
        std::uint32_t length = 0;
        ASSERT_EQ(transport.recieve_msg(buffer, length), transport_result::ok);
        EXPECT_EQ(length, reported) << claimed;
        EXPECT_EQ(buffer,
                  Join(Frame(copied, 0xAB), Frame(reported - copied, 0), Frame(room - reported, 0xCD)));
    }
}

TEST_F(Transport, PrintsAFailureButNotATimeOut)
{
    network_transport_type transport;
    ASSERT_TRUE(transport.open({own_mac}, false, false));
    msg_buffer_type buffer;
    const std::string printed = printed_by([&] {
        EXPECT_EQ(transport.recieve_msg(buffer), transport_result::timed_out);
        m_driver.SetRingWord(own_mac, StandInDriver::kStatus, 1);
        EXPECT_EQ(transport.recieve_msg(buffer), transport_result::failed);
    });
    EXPECT_EQ(printed, "network_transport_type::recieve_msg, receive failed, err=2)\n");
}

TEST_F(Transport, TakesAFlagOnce)
{
    network_transport_type transport;
    std::atomic<std::uint8_t> flag{7};
    EXPECT_EQ(transport.wait_for_flag(flag), transport_result::ok);
    EXPECT_EQ(transport.wait_for_flag(flag), transport_result::timed_out);
}

} // namespace
} // namespace Voxlane
