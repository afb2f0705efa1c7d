/*
 * Makes thread creation fail through the flag doubles::outOfThreads and checks what Worker and
 * StartThread report. The flag outlives a test, so each one clears it before going on.
 */
#include "foundation/threads/thread.h"
#include "foundation/threads/worker.h"
#include "tests/doubles/thread.h"

#include <gmock/gmock.h>

namespace kvThread {
namespace {

TEST(Worker, AFailedStartLeavesItReadyForAnother)
{
    Worker worker;
    doubles::outOfThreads = true;
    EXPECT_FALSE(worker.start([] {}));
    doubles::outOfThreads = false;

    EXPECT_FALSE(worker.is_running());
    // Stopping a worker that has no thread must simply return.
    worker.stop();
    EXPECT_TRUE(worker.start([] {}));
}

TEST(Thread, AFailedStartGivesTheInvalidHandle)
{
    doubles::outOfThreads = true;
    const ThreadHandle thread = StartThread([](void*) { return 0u; }, nullptr, priority_normal);
    doubles::outOfThreads = false;
    EXPECT_EQ(thread, invalid_thread);
}

} // namespace
} // namespace kvThread
