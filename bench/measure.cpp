/*
 * Collects timings of operations, reduces them to a median and a 99th percentile, and prints them.
 * Compare goes through Alternate, which gives subject and floor short turns in alternation; Time
 * takes a fixed number of samples of a single operation. Both end in Summarise, which needs at
 * least one sample.
 */
#include "bench/measure.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using Samples = std::vector<Microseconds>;

// 100 turns are preceded by 5 to warm up; fewer than 20 still get one.
constexpr int kTurnsPerWarmUpTurn = 20;
constexpr std::chrono::milliseconds kTurnLength{20};

#ifdef _WIN32
// A pointer to member picks the column of Target that applies to this build.
constexpr auto kTargetHere = &Target::wine;
#else
constexpr auto kTargetHere = &Target::native;
#endif

Microseconds TimeOnce(const Operation& operation)
{
    const auto started = Clock::now();
    operation();
    return Clock::now() - started;
}

// The time spent in settle counts towards the turn's length but not towards a sample, so a long
// settle means fewer samples.
void TakeTurn(const Operation& operation, Samples& samples, const Operation& settle = {})
{
    const auto end = Clock::now() + kTurnLength;
    do {
        if (settle)
            settle();
        samples.push_back(TimeOnce(operation));
    } while (Clock::now() < end);
}

Figures Summarise(Samples samples)
{
    // The samples were passed by value, so sorting leaves the caller's order alone. Of 200 samples
    // these are the ones at index 100 and 198.
    std::ranges::sort(samples);
    return {samples[samples.size() / 2], samples[samples.size() * 99 / 100]};
}

Comparison Alternate(const Operation& subject, const Operation& floor, int turns, const Operation& settle)
{
    Samples ofSubject, ofFloor;
    for (int turn = 0; turn < turns; ++turn) {
        TakeTurn(subject, ofSubject, settle);
        TakeTurn(floor, ofFloor, settle);
    }
    return {Summarise(std::move(ofSubject)), Summarise(std::move(ofFloor))};
}

} // namespace

Comparison Compare(const Operation& subject, const Operation& floor, int turns, const Operation& settle)
{
    // The warm-up's result is dropped, so first-time costs such as cold caches stay out of the
    // figures.
    Alternate(subject, floor, std::max(turns / kTurnsPerWarmUpTurn, 1), settle);
    return Alternate(subject, floor, turns, settle);
}

Figures Time(const Operation& operation, int times, const Operation& settle)
{
    Samples samples;
    for (int time = 0; time < times; ++time) {
        // Called without a check, unlike in TakeTurn: an empty function would throw here.
        settle();
        samples.push_back(TimeOnce(operation));
    }
    return Summarise(std::move(samples));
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
    // A string_view need not end in a null, so its length goes along as the precision.
    std::printf("%-36.*s %10.1f %10.1f %10.1f %10.1f %7.2f %7.2f%s\n", static_cast<int>(what.size()),
                what.data(), subject.median.count(), subject.p99.count(), floor.median.count(),
                floor.p99.count(), ratio, target.*kTargetHere, ratio > target.*kTargetHere ? "  missed" : "");
    std::fflush(stdout);
}

void PrintReading(std::string_view what, double reading, std::string_view unit, double limit)
{
    std::printf("%-36.*s %10.2f %-10.*s %29s %7.2f%s\n", static_cast<int>(what.size()), what.data(), reading,
                static_cast<int>(unit.size()), unit.data(), "limit", limit,
                reading > limit ? "  missed" : "");
    std::fflush(stdout);
}

} // namespace bench
