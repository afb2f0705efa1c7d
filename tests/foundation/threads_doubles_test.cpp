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
    worker.stop();
    EXPECT_TRUE(worker.start([] {}));
}

} // namespace
} // namespace kvThread
