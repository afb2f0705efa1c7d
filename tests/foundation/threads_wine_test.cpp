/*
 * Starts a real Windows thread for each requested priority and reads back the one it received. The
 * values 0 and 7 match no named priority and must fall back to normal.
 */
#include "foundation/threads/thread.h"
#include "tests/support/wait.h"

#include <windows.h>

#include <gmock/gmock.h>

namespace kvThread {
namespace {

// The doubles cannot tell priorities apart, so the table is checked against Windows itself.
TEST(Thread, StartsAtThePriorityAskedForAndAnUnknownOneIsNormal)
{
    const std::pair<int, int> cases[] = {
        {priority_below_normal, THREAD_PRIORITY_BELOW_NORMAL},
        {priority_normal, THREAD_PRIORITY_NORMAL},
        {priority_above_normal, THREAD_PRIORITY_ABOVE_NORMAL},
        {priority_time_critical, THREAD_PRIORITY_TIME_CRITICAL},
        {0, THREAD_PRIORITY_NORMAL},
        {7, THREAD_PRIORITY_NORMAL},
    };
    for (const auto& [asked, expected] : cases) {
        // Keeps the thread alive until its priority has been read. The wait for its exit must come
        // before the end of the loop body, since the thread uses this local event.
        support::Event go;
        const ThreadHandle thread = StartThread(
            [](void* go) { return static_cast<support::Event*>(go)->Wait() ? 0u : 1u; }, &go, asked);
        ASSERT_NE(thread, invalid_thread);
        EXPECT_EQ(GetThreadPriority(thread), expected) << asked;
        go.Set();
        EXPECT_TRUE(WaitForThreadExit(thread));
        CloseThreadHandle(thread);
    }
}

} // namespace
} // namespace kvThread
