/*
 * Makes the clock read 2'226'000'000 seconds, beyond the 2'147'483'647 that 32 signed bits hold,
 * and checks that the formatted date is right.
 */
#include "foundation/fixed_string.h"
#include "tests/support/import_patch.h"

#include <gmock/gmock.h>

namespace kvKalvoV9_9 {
namespace {

TEST(Time, TheDateGoesOnAfter2038)
{
    const support::ImportPatch july2040(
        GetModuleHandleA(nullptr), "_time64", +[](__time64_t*) { return __time64_t{2'226'000'000}; });
    KCFixedString<31> text;
    EXPECT_THAT((text << PCurrentDateAndTime()).c_str(), testing::MatchesRegex("... Jul .* 2040"));
}

} // namespace
} // namespace kvKalvoV9_9
