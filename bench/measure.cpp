#include "bench/measure.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using Samples = std::vector<Microseconds>;

constexpr int kTurnsPerWarmUpTurn = 20;
constexpr std::chrono::milliseconds kTurnLength{20};

#ifdef _WIN32
constexpr auto kTargetHere = &Target::wine;
#else
constexpr auto kTargetHere = &Target::native;
#endif

void TakeTurn(const Operation& operation, Samples& samples)
{
    const auto end = Clock::now() + kTurnLength;
    Clock::time_point finished;
    do {
        const auto started = Clock::now();
        operation();
        finished = Clock::now();
        samples.push_back(finished - started);
    } while (finished < end);
}

Figures Summarise(Samples samples)
{
    std::ranges::sort(samples);
    return {samples[samples.size() / 2], samples[samples.size() * 99 / 100]};
}

Comparison Alternate(const Operation& subject, const Operation& floor, int turns)
{
    Samples ofSubject, ofFloor;
    for (int turn = 0; turn < turns; ++turn) {
        TakeTurn(subject, ofSubject);
        TakeTurn(floor, ofFloor);
    }
    return {Summarise(std::move(ofSubject)), Summarise(std::move(ofFloor))};
}

} // namespace

Comparison Compare(const Operation& subject, const Operation& floor, int turns)
{
    Alternate(subject, floor, std::max(turns / kTurnsPerWarmUpTurn, 1));
    return Alternate(subject, floor, turns);
}

void PrintHeading()
{
    std::printf("%-36s %10s %10s %10s %10s %7s %7s\n", "microseconds", "median", "p99", "floor", "its p99",
                "ratio", "target");
}

void PrintRow(std::string_view what, const Comparison& comparison, Target target)
{
    const auto& [subject, floor] = comparison;
    const double ratio = subject.median / floor.median;
    std::printf("%-36.*s %10.1f %10.1f %10.1f %10.1f %7.2f %7.2f%s\n", static_cast<int>(what.size()),
                what.data(), subject.median.count(), subject.p99.count(), floor.median.count(),
                floor.p99.count(), ratio, target.*kTargetHere, ratio > target.*kTargetHere ? "  missed" : "");
    std::fflush(stdout);
}

} // namespace bench
