// Starting and stopping the node, losing the driver, and identify requests.
#include "tests/audionode/stage.h"

namespace Voxlane {
namespace {

using Handler = Stage;
using clock = std::chrono::steady_clock;

/// Keeps the identify thread in its first call until it is released.
struct held_sink_type final : identify_sink_type {
    void identify_on() override { record('1'); }
    void identify_off() override { record('0'); }

    void record(char call)
    {
        m_calls += call;
        m_entered.Set();
        EXPECT_TRUE(m_released.Wait());
    }

    Event m_entered, m_released;
    std::string m_calls;
};

TEST_F(Handler, AFailedStartIsSilentHoldsNothingAndCanBeRepeated)
{
    const StandInDriver::Condition faults[] = {
        {.present = false},
        {.version = 16},
        {.failingControl = StandInDriver::kListControl},
        {.failingControl = StandInDriver::kBindControl},
    };
    for (const auto& fault : faults) {
        m_driver.SetCondition(fault);
        EXPECT_EQ(printed_by([&] { EXPECT_FALSE(start()); }), "");
        EXPECT_EQ(m_driver.OpenDevices(), 0u);
    }
    m_handler->stop();

    m_driver.SetCondition({});
    for (const char* text : {"", "no address", "02:00:00:00:0a", "02:00:00:00:0a:", "02:00:00:00:0a:f1:00",
                             "02::00:00:00:0a:f1", "02:00:00:00:0a:f3"})
        EXPECT_FALSE(m_handler->start(text, m_info, true, nullptr)) << text;

    ASSERT_TRUE(m_handler->start("2-0-0-100-A-F1", m_info, true, nullptr));
    EXPECT_EQ(AnnouncedPort(m_driver.Ask(own_mac, ConnectionInfoCommand(own_mac))), m_info.port);
}

TEST_F(Handler, ASecondStartTakesThePlaceOfTheFirst)
{
    ASSERT_TRUE(start());
    ASSERT_TRUE(m_handler->start(other_mac_text, m_info, true, nullptr));
    EXPECT_FALSE(m_driver.IsBound(own_mac));
    EXPECT_THAT(answers_to(ConnectionInfoCommand(other_mac), other_mac), SizeIs(1));

    m_handler.reset();
    EXPECT_EQ(m_driver.OpenDevices(), 0u);
}

TEST_F(Handler, StopsStraightAfterAStartAndInTheMiddleOfARead)
{
    // Were a stop to wait out the one-second read, these rounds would outlast our patience.
    const auto deadline = clock::now() + kPatience;
    for (int round = 0; round < kPatience.count() + 5; ++round) {
        ASSERT_TRUE(start());
        m_handler->stop();

        ASSERT_TRUE(start());
        answers_to({});
        EXPECT_EQ(printed_by([&] { m_handler->stop(); }), "");
        ASSERT_EQ(m_driver.OpenDevices(), 0u);
    }
    EXPECT_LT(clock::now(), deadline);
}

TEST_F(Handler, WaitsCalmlyForADriverThatHasGoneAndServesAgainWhenItIsBack)
{
    ASSERT_TRUE(start());
    m_driver.SetCondition({.present = false});
    const unsigned attempts = m_driver.OpenAttempts();
    const auto gone = clock::now();
    m_driver.SetRingWord(own_mac, StandInDriver::kStatus, 1);

    ASSERT_TRUE(Eventually([&] { return m_driver.OpenAttempts() >= attempts + 3; }));
    EXPECT_GE(clock::now() - gone, std::chrono::milliseconds(300));

    m_driver.SetCondition({});
    ASSERT_TRUE(Eventually([&] { return m_driver.IsBound(own_mac); }));
    EXPECT_EQ(AnnouncedPort(m_driver.Ask(own_mac, ConnectionInfoCommand(own_mac))), m_info.port);
}

TEST_F(Handler, AFullIdentifyQueueRefusesRequestsButNotTheStop)
{
    const auto expect_led_result = [&](const char* state, const char* result) {
        EXPECT_THAT(answers_to(from_peer("0000 0105 0000 0700 0801", state)),
                    ElementsAre(to_peer("0300 0105 0700 0000 0881", Hex(result))));
    };
    held_sink_type sink;
    ASSERT_TRUE(start(&sink));
    expect_led_result("01000000", "0000 0000");
    EXPECT_TRUE(sink.m_entered.Wait());

    // 255 is also what ends the identify thread.
    for (int round = 0; round < 5; ++round)
        for (const char* state : {"00000000", "01000100", "ff000000", "01000000"})
            expect_led_result(state, "0000 0000");
    expect_led_result("00000000", "1200 1200");

    std::jthread releaser([&] {
        // Either order must work; the head start makes the harder one likely.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        sink.m_released.Set();
    });
    m_handler->stop();
    EXPECT_EQ(sink.m_calls, "100010001000100010001");
}

TEST_F(Handler, WithoutASinkIdentifyRequestsAreTakenAndForgotten)
{
    constexpr int queue_capacity = 20;
    ASSERT_TRUE(start());
    // Were the items left in the queue, the request after the first twenty would be refused for good.
    for (int request = 0; request <= 2 * queue_capacity; ++request)
        ASSERT_TRUE(Eventually([&] {
            return answers_to(from_peer("0000 0105 0000 0700 0801", "01000000")) ==
                   std::vector<Frame>{to_peer("0300 0105 0700 0000 0881", Hex("0000 0000"))};
        })) << request;
}

TEST_F(Handler, ConvertsAddressTexts)
{
    EXPECT_EQ(ipv4_from_string("192.0.2.138"), 0xC000028Au);
    EXPECT_THROW(ipv4_from_string("console"), int);

    const ipv6_address_type address = ipv6_from_string("fe80::1:2:3:4%5");
    EXPECT_THAT(address.interface_identifier(), ElementsAre(0, 1, 0, 2, 0, 3, 0, 4));
    EXPECT_EQ(address.scope_id, 5u);
    EXPECT_THAT(ipv6_from_string("fe80::console").bytes, Each(0));
}

} // namespace
} // namespace Voxlane
