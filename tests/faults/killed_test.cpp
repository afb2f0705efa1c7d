#include "remotecontrol/connection_settings.h"
#include "tests/faults/dice.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

using namespace std::chrono_literals;
using namespace testing;

constexpr int kKilled = 9;

[[noreturn]] void DieWhileWriting(const std::string& folder, Dice& dice)
{
    std::thread([&] {
        for (;;) {
            WriteConfig(folder, "192.0.2.1", 1);
            WriteConfig(folder, "fe80::2", 22222);
        }
    }).detach();
    dice.Dawdle(100ms);
    std::_Exit(kKilled);
}

TEST(ConfigurationFileDeathTest, IsTheOldOneOrTheNewOne)
{
    // A child runs this test from its start, so the folder's name has to be the same there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string folder = (std::filesystem::temp_directory_path() / "killed").string();
    std::filesystem::create_directory(folder);
    WriteConfig(folder, "192.0.2.1", 1);

    Dice dice;
    for (int round = 0; round < 8; ++round) {
        dice.Roll(2); // in a child too, so that each has its own moment
        EXPECT_EXIT(DieWhileWriting(folder, dice), ExitedWithCode(kKilled), "");

        KCConnectionSettings found;
        ReadConfig(found, folder);
        EXPECT_THAT(std::pair(found.address, found.port),
                    AnyOf(Pair("192.0.2.1", 1), Pair("fe80::2", 22222)));
    }
    std::filesystem::remove_all(folder);
}

} // namespace
