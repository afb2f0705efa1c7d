// The places where bytes from outside enter the library, as ./run fuzz knocks on them.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

using Inputs = std::vector<std::string>;

struct Door {
    std::string_view name;
    /// Sound inputs, from which the fuzzer derives the others.
    Inputs (*seeds)();
    /// Returns, whatever the input, unless it has shown a fault.
    void (*feed)(std::string_view input);
};

extern const Door kRequests, kReplies, kFrames, kXml;
inline constexpr const Door* kDoors[] = {&kRequests, &kReplies, &kFrames, &kXml};

/// Ends the process rather than throw, since the code under test may catch.
inline void Require(bool holds, const char* promise)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken promise: %s\n", promise);
    std::abort();
}

/// Takes a byte that steers the door off the front of an input; 0 when there is none.
inline unsigned char TakeByte(std::string_view& input)
{
    if (input.empty())
        return 0;
    const char byte = input.front();
    input.remove_prefix(1);
    return byte;
}

} // namespace fuzz
