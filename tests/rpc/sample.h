// A small interface, and its frames.
#pragma once

#include "rpc/message.h"
#include "rpc/method.h"
#include "rpc/writer.h"

namespace rpc::test {

struct Sample {
    static constexpr std::string_view name = "Sample";

    static constexpr Method<0, int> Number{};
    static constexpr Method<1, std::string&> Edit{};
    static constexpr Method<2> Wait{};
    static constexpr Method<3, std::string> Text{};
};

inline std::string framed(std::string_view message)
{
    return std::string(bytes_of(static_cast<FrameLength>(message.size()))).append(message);
}

std::string request_frame(Request request, const auto&... arguments)
{
    request.binding = Sample::name;
    std::string frame;
    begin_request(frame, request);
    Writer(frame, 0)(arguments...);
    finish(frame);
    return frame;
}

inline const std::string ping_frame = request_frame({.method = ping_method});

} // namespace rpc::test
