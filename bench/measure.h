// Timing an operation beside its floor, and printing the two as a row.
#pragma once

#include <chrono>
#include <functional>
#include <string_view>

namespace bench {

using Microseconds = std::chrono::duration<double, std::micro>;
using Operation = std::function<void()>;

struct Figures {
    Microseconds median;
    Microseconds p99;
};

struct Comparison {
    Figures subject;
    Figures floor;
};

/// Times both, in short alternating turns, so that a change in the machine's load falls on both alike.
/// A turn takes one operation at least, so a slow one needs fewer turns.
Comparison Compare(const Operation& subject, const Operation& floor, int turns = 100);

/// The highest ratio of the medians that we aim for.
struct Target {
    double native;
    double wine;
};

void PrintHeading();
void PrintRow(std::string_view what, const Comparison& comparison, Target target);

} // namespace bench
