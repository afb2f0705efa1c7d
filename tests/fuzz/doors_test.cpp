#include "tests/fuzz/doors/door.h"

#include <gmock/gmock.h>

namespace fuzz {
namespace {

// A door that rejected sound input would stop ./run fuzz at its first step.
TEST(Doors, TakeTheirSeedsWholeAndCutShort)
{
    for (const Door* door : kDoors) {
        const Inputs seeds = door->seeds();
        EXPECT_FALSE(seeds.empty()) << door->name;
        for (const std::string_view seed : seeds) {
            door->feed(seed);
            door->feed(seed.substr(0, seed.size() / 2));
        }
    }
}

} // namespace
} // namespace fuzz
