// An input to the remote-call doors is a byte of options and then the peer's bytes.
#pragma once

#include "tests/fuzz/doors/door.h"
#include "tests/rpc/sample.h"

namespace fuzz {

struct Envelope {
    enum Option {
        /// The bytes get a true length in front, without which few mutations would pass the framing.
        kOneMessage = 1,
        kDatagram = 2,
    };

    explicit Envelope(std::string_view input)
        : options(TakeByte(input)),
          bytes(options & kOneMessage ? rpc::test::framed(input) : std::string(input))
    {
    }

    /// Adds a frame in both forms.
    static void AddSeeds(Inputs& seeds, const std::string& frame, char options = 0)
    {
        seeds.push_back(options + frame);
        seeds.push_back(static_cast<char>(options | kOneMessage) + frame.substr(sizeof(rpc::FrameLength)));
    }

    unsigned char options;
    std::string bytes;
};

} // namespace fuzz
