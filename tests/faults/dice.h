#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <mutex>
#include <random>
#include <thread>

/// A test's chance, for any thread. The seed is the number of the test's run, so GTEST_REPEAT=100
/// plays a hundred different games.
class Dice {
public:
    /// From 0 to sides - 1.
    int Roll(int sides)
    {
        const std::scoped_lock lock(m_mutex);
        return m_engine() % sides;
    }

    bool OneIn(int sides) { return Roll(sides) == 0; }

    /// Lets time pass to a random moment. Early ones are likelier, since that is when most happens.
    void Dawdle(std::chrono::microseconds longest)
    {
        const int part = Roll(1000);
        std::this_thread::sleep_for(longest * part * part / 1'000'000);
    }

private:
    static unsigned NextSeed()
    {
        static std::map<const testing::TestInfo*, unsigned> runs;
        return ++runs[testing::UnitTest::GetInstance()->current_test_info()];
    }

    std::mutex m_mutex;
    std::mt19937 m_engine{NextSeed()};
};
