// What a servant makes of the arguments that a call brings.
#include "rpc/servant.h"
#include "tests/rpc/raw_peer.h"
#include "tests/rpc/sample.h"

#include <gmock/gmock.h>

namespace rpc::test {
namespace {

/// A handle, then what comes with it.
constexpr Method<4, std::int64_t, int, std::string> Named{};
constexpr std::int64_t handle = 7;

std::string cut(std::string frame, std::size_t bytes)
{
    frame.resize(frame.size() - bytes);
    finish(frame);
    return frame;
}

struct ServantTest : testing::Test {
    ServantTest()
    {
        servant.on(
            Named, [this](std::int64_t, int, const std::string&) { ++served; },
            [this](std::int64_t first) noexcept { refused.push_back(first); });
    }

    std::string serve(const std::string& frame)
    {
        std::string reply;
        EXPECT_TRUE(servant.serve(std::string_view(frame).substr(sizeof(FrameLength)), {},
                                  Servant::Transport::stream, reply));
        return reply;
    }

    int served = 0;
    std::vector<std::int64_t> refused;
    Servant servant{Sample::name};
};

TEST_F(ServantTest, HearsOfACallWhoseFirstArgumentReadsAndALaterOneDoesNot)
{
    const Request call{.method = Named.id};
    const struct {
        std::string frame;
        std::optional<ErrorId> failure; ///< none when the servant runs
        bool refused;
    } cases[] = {
        {request_frame(call, handle, 1, std::string("a")), {}, false},
        {request_frame(call, handle), {}, false},
        {request_frame(call, 1, 1, std::string("a")), ErrorId::bad_format, false},
        {request_frame(call, handle, handle), ErrorId::bad_format, true},
        {request_frame(call, handle, 1, 5), ErrorId::bad_format, true},
        {cut(request_frame(call, handle, 1, std::string("abc")), 3), ErrorId::out_of_data, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        served = 0;
        refused.clear();
        const std::string reply = serve(row.frame);

        EXPECT_EQ(served, row.failure ? 0 : 1);
        EXPECT_EQ(refused, std::vector<std::int64_t>(row.refused, handle));
        if (row.failure) {
            const Reply answered = read_reply(std::string_view(reply).substr(sizeof(FrameLength)));
            EXPECT_EQ(answered.kind, Reply::Kind::exception);
            EXPECT_EQ(answered.error, *row.failure);
        } else {
            EXPECT_EQ(reply, empty_result);
        }
    }

    // Told rather than asked, the caller hears nothing either way.
    refused.clear();
    EXPECT_EQ(serve(request_frame({.method = Named.id, .one_way = true}, handle, handle)), "");
    EXPECT_EQ(refused, std::vector{handle});
}

} // namespace
} // namespace rpc::test
