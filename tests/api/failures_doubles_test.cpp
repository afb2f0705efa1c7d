/*
 * Makes each resource that a start needs fail in turn, then connects as usual to show that nothing
 * was left behind.
 */
#include "tests/doubles/random.h"
#include "tests/doubles/shared_memory.h"
#include "tests/doubles/thread.h"
#include "tests/support/console/stage.h"

namespace {

using FailedStart = support::Stage;

TEST_F(FailedStart, LeavesNoHandleAndNothingInTheWayOfTheNext)
{
    for (const auto& [failure, result] : {std::pair{&doubles::sharedMemoryDenied, RPX_INTERNAL_ERROR},
                                          std::pair{&doubles::randomDenied, RPX_INTERNAL_ERROR},
                                          std::pair{&doubles::outOfThreads, RPX_FAILED}}) {
        // Any non-null value will do: the null check below then proves that the failed start
        // cleared the handle.
        core = this;
        *failure = true;
        EXPECT_EQ(Start(), result);
        *failure = false;
        EXPECT_EQ(core, nullptr);
    }
    Connect();
}

} // namespace
