/*
 * Exercises the locks, the condition signal, raw threads, Worker and the clock with real threads.
 * Contention is provoked from a second thread, and progress that cannot be joined on is polled
 * with Eventually. Threads are declared after the objects they use, so that they are joined before
 * those objects are destroyed.
 */
#include "foundation/microseconds.h"
#include "foundation/threads/condition_signal.h"
#include "foundation/threads/worker.h"
#include "tests/support/wait.h"

#include <gmock/gmock.h>

#include <future>

namespace kvThread {
namespace {

using namespace std::chrono_literals;
using support::Eventually;

// An exact half rounds down, so 500 gives 0 and 1500 gives 1, and the largest input must not
// overflow while rounding.
static_assert(nearest_milliseconds(500) == 0 && nearest_milliseconds(501) == 1);
static_assert(nearest_milliseconds(1500) == 1 && nearest_milliseconds(INT32_MAX) == 2147484);

TEST(Mutex, IsInertUntilInitialisedThenRecursive)
{
    ThreadMutexInited mutex;
    const auto free_for_others = [&] {
        // The attempt needs a thread of its own, since a recursive mutex would let the holder in
        // again.
        return std::async(std::launch::async, [&] { return mutex.tryobtain() && (mutex.release(), true); })
            .get();
    };

    mutex.obtain();
    EXPECT_TRUE(free_for_others());

    mutex.init();
    {
        const ScopedLock outer(mutex), inner(mutex);
        // A second init() while the mutex is held must not replace it, or the other thread would
        // get in.
        mutex.init();
        EXPECT_FALSE(free_for_others());
    }
    EXPECT_TRUE(free_for_others());
}

TEST(AtomicLock, GivesUpAfterItsTries)
{
    KCAtomicLock lock;
    EXPECT_TRUE(lock.obtain(1));
    EXPECT_FALSE(lock.obtain(1));
    std::jthread waiter([&] { EXPECT_TRUE(lock.obtain(30)); });
    lock.release();
}

// Its lock() and unlock() let std::scoped_lock hold the signal's own mutex, which also guards the
// waiting count.
struct Condition : ThreadConditionSignal {
    void lock() { obtain_mutex(); }
    void unlock() { release_mutex(); }

    std::jthread add_waiter()
    {
        return std::jthread([this] {
            const std::scoped_lock held(*this);
            ++waiting;
            // The wait gives up the mutex, so once comes_to() reads the raised count, this thread
            // is already waiting and a signal cannot miss it.
            await_condition();
            --waiting;
        });
    }

    bool comes_to(int count)
    {
        return Eventually([&] {
            const std::scoped_lock held(*this);
            return waiting == count;
        });
    }

    int waiting = 0;
};

TEST(ConditionSignal, WakesOneThenAllAndKeepsNoSignalForLater)
{
    Condition condition;
    const std::jthread waiters[] = {condition.add_waiter(), condition.add_waiter(), condition.add_waiter()};
    EXPECT_TRUE(condition.comes_to(3));

    condition.signal_condition_single();
    EXPECT_TRUE(condition.comes_to(2));
    {
        const std::scoped_lock held(condition);
        condition.signal_condition_broadcast();
        // The broadcast has already released both waiters, so this signal finds nobody. It must
        // not be remembered, and so both of the timed waits below have to run out.
        condition.signal_condition_single();
        EXPECT_FALSE(condition.await_condition(0));
        EXPECT_FALSE(condition.await_condition(20'000));
    }
    EXPECT_TRUE(condition.comes_to(0));
}

TEST(Thread, RunsElsewhereAndHandsBackItsExitCode)
{
    KCThreadRef seen;
    // The comma operator stores the thread's reference first and then returns 7 as the exit code.
    const auto body = [](void* ref) { return *static_cast<KCThreadRef*>(ref) = GetCurrentThreadRef(), 7u; };
    const ThreadHandle thread = StartThread(body, &seen, priority_above_normal);

    unsigned int exit_code = 0;
    EXPECT_TRUE(WaitForThreadExit(thread, &exit_code));
    CloseThreadHandle(thread);
    EXPECT_EQ(exit_code, 7u);
    EXPECT_FALSE(seen.is_invalid());
    EXPECT_NE(seen, GetCurrentThreadRef());
    EXPECT_FALSE(WaitForThreadExit(invalid_thread));
}

TEST(Worker, AStopInterruptsTheSleepAndJoins)
{
    // Starts as true, so that the final false can only come from an interrupted sleep. It can be
    // read without a lock because stop() has joined the body.
    bool slept = true;
    Worker worker;
    ASSERT_TRUE(worker.start([&] { slept = worker.sleep(24h); }));
    EXPECT_FALSE(worker.start([] {}));
    worker.stop();
    EXPECT_FALSE(slept);
}

TEST(Worker, ABodyMayStopItselfOrThrow)
{
    Worker worker;
    ASSERT_TRUE(worker.start([&] {
        // A body cannot join its own thread, so stop() has to return here, and the exception after
        // it must end the body without ending the process.
        worker.stop();
        throw 1;
    }));
    ASSERT_TRUE(Eventually([&] { return !worker.is_running(); }));
    EXPECT_TRUE(worker.start([] {}));
}

TEST(Worker, TwoThreadsMayStartAndStopItAtOnce)
{
    std::atomic<int> bodies = 0;
    Worker worker;
    const auto churn = [&] {
        for (int round = 0; round < 50; ++round) {
            // The result is ignored because a start may be refused while the other thread's body
            // still runs. Each body sleeps until some stop() interrupts it, and the counter shows
            // that two never overlap.
            worker.start([&] {
                EXPECT_EQ(++bodies, 1);
                worker.sleep(24h);
                --bodies;
            });
            worker.stop();
        }
    };
    const std::jthread first(churn), second(churn);
}

// The doubles' counter runs at 3.58 MHz.
TEST(Time, StampsCountTrueMicroseconds)
{
    using clock = std::chrono::steady_clock;

    const auto before = clock::now();
    const std::uint32_t start = now_microseconds();
    sleep_milliseconds(100);
    // Unsigned subtraction gives the right span even if the 32-bit stamp wraps, which it does
    // about every 71 minutes.
    const std::chrono::microseconds measured(now_microseconds() - start);
    EXPECT_LE(measured, clock::now() - before + 10us);
    EXPECT_GE(measured, 95ms);

    const auto epoch = std::chrono::sys_days(std::chrono::year(2010) / 1 / 1);
    const auto stamp = epoch + std::chrono::microseconds(MicrosecondsSince2010());
    // Ten minutes of slack still catches a stamp that counts local time instead of UTC in a zone
    // an hour or more away.
    EXPECT_LT(std::chrono::abs(std::chrono::system_clock::now() - stamp), 10min);
    EXPECT_EQ(UMicroseconds(-2000).MilliSeconds(), -2.0);
    EXPECT_EQ(UMicroseconds(1'500'000).Seconds(), 1.5);
}

} // namespace
} // namespace kvThread
