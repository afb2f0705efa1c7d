#include "rpc/multicast_listener.h"
#include "rpc/multicast_sender.h"
#include "tests/rpc/raw_peer.h"
#include "tests/rpc/sample.h"
#include "tests/support/network.h"

#include <gmock/gmock.h>

namespace rpc::test {
namespace {

constexpr const char* group = "232.5.5.5";
constexpr int port = 50001;
using support::kAdapterIPv4;

TEST(Multicast, ServesTheGoodDatagramsAmongTheBad)
{
    std::vector<int> numbers;
    std::string sender;
    support::Event last;
    Servant servant(Sample::name);
    servant.on(Sample::Number, [&](int number) { numbers.push_back(number); });
    servant.on(Sample::Text, [](const std::string&) { throw 1; });
    servant.on(Sample::Wait, [&](const Caller& caller) {
        sender = caller.address;
        last.Set();
    });
    const MulticastListener listener(servant, group, port, kAdapterIPv4);

    const std::string good = request_frame({.one_way = true}, 1);
    // Layout 7 and runtime version 13, with out-of-band data.
    const std::string newer = framed(from_hex("0107 06") + "Sample" +
                                     from_hex("000000 01 0100 0d 000000000000 01aa 0000010402000000 02"));
    RawMember peer(group, port, kAdapterIPv4);
    for (const std::string& datagram :
         {std::string(), std::string("ab"), framed(""), framed("garbage"), std::string(60000, '\xff'),
          good.substr(0, good.size() - 1), good + "x", request_frame({.one_way = true}, true),
          request_frame({.method = Sample::Text.id, .one_way = true}), good, newer})
        peer.send(datagram);
    MulticastSender(Sample::name, group, port, kAdapterIPv4).call(Sample::Wait);

    ASSERT_TRUE(last.Wait());
    EXPECT_THAT(numbers, testing::ElementsAre(1, 2));
    EXPECT_EQ(sender, kAdapterIPv4);
}

TEST(Multicast, NeedsAnAdapterOfThisMachine)
{
    for (const char* adapter : {"", "192.0.2.77"}) {
        EXPECT_EQ(failure_of([&] { MulticastSender(Sample::name, group, port, adapter); }),
                  ErrorId::setup_failed);
        EXPECT_EQ(failure_of([&] { MulticastListener(Servant(Sample::name), group, port, adapter); }),
                  ErrorId::setup_failed);
    }
}

} // namespace
} // namespace rpc::test
