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
/// A turn takes one operation at least, so a slow one needs fewer turns. `settle`, where there is one,
/// runs untimed before each run of either: it waits for what the last one left going.
Comparison Compare(const Operation& subject, const Operation& floor, int turns = 100,
                   const Operation& settle = {});

/// Times it alone, so often, each time after `settle`.
Figures Time(const Operation& operation, int times, const Operation& settle);

/// The highest ratio of the medians that we aim for.
struct Target {
    double native;
    double wine;
};

void PrintHeading();
void PrintRow(std::string_view what, const Comparison& comparison, Target target);

/// A figure that has a limit of its own rather than a floor.
void PrintReading(std::string_view what, double reading, std::string_view unit, double limit);

} // namespace bench
