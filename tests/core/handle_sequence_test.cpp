// The handles that name requests, which a stranger is not to guess.
#include "remotecontrol/requests/handle_sequence.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

namespace {

std::vector<RequestHandle> Take(HandleSequence& sequence, std::size_t count)
{
    std::vector<RequestHandle> handles(count);
    std::ranges::generate(handles, [&] { return sequence.Next(); });
    return handles;
}

TEST(HandleSequence, StaysWithinWhatARackHostEchoesAndRepeatsNone)
{
    // Were any two numbers of the range to give the same handle, many of these would.
    HandleSequence sequence;
    std::vector<RequestHandle> handles = Take(sequence, 1 << 18);
    std::ranges::sort(handles);
    EXPECT_EQ(std::ranges::adjacent_find(handles), handles.end());
    EXPECT_GE(handles.front(), 1);
    EXPECT_LE(handles.back(), INT32_MAX);
}

TEST(HandleSequence, IsNeitherACountNorTheSameForTwoCores)
{
    HandleSequence first;
    HandleSequence second;
    const std::vector<RequestHandle> handles = Take(first, 1000);
    const std::vector<RequestHandle> others = Take(second, 1000);

    // A thousand numbers drawn at random from the whole range spread over more than half of it.
    const auto [lowest, highest] = std::ranges::minmax(handles);
    EXPECT_GT(highest - lowest, INT32_MAX / 2);

    std::vector<RequestHandle> shared;
    std::ranges::set_intersection(std::set(handles.begin(), handles.end()),
                                  std::set(others.begin(), others.end()), std::back_inserter(shared));
    EXPECT_LE(shared.size(), 1U) << "two random thousands share one number in one run of two thousand";
}

} // namespace
