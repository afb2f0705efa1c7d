/*
 * Posts jobs that record their numbers and checks the order in which the queue runs them. A
 * fixture wraps each number and an optional piece of work into a job, and the tests then drive the
 * queue by calling ProcessQueue themselves. The record is written before the work runs, so a job
 * that posts another one keeps its own place ahead of it.
 */
#include "remotecontrol/requests/work_queue.h"

#include "foundation/microseconds.h"
#include "tests/support/wait.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

using testing::ElementsAre;

struct Job : WorkItem {
    Job(Action action, std::function<void()> work)
        : WorkItem(action, Mode::ReportLater), work(std::move(work))
    {
    }
    void Run() override { work(); }

    const std::function<void()> work;
};

class Queue : public testing::Test {
protected:
    const WorkItem& Post(
        Action action, int number, std::function<void()> work = [] {})
    {
        auto job = std::make_unique<Job>(action, [=, this] {
            ran.push_back(number);
            work();
        });
        // Taken before the move, since `job` is null afterwards.
        const WorkItem& posted = *job;
        queue.Post(std::move(job));
        return posted;
    }

    void ProcessUntil(std::size_t count)
    {
        // One call may stop before the queue is empty, so it is repeated until enough jobs have
        // run.
        ASSERT_TRUE(support::Eventually([&] {
            queue.ProcessQueue();
            return ran.size() >= count;
        }));
    }

    WorkQueue queue;
    std::vector<int> ran;
};

TEST_F(Queue, OnlyTheNewestRackIsShownAndThatLast)
{
    const WorkItem& overtaken = Post(Action::ShowRack, 1);
    Post(Action::SaveSession, 2, [&] { Post(Action::NewSession, 5); });
    Post(Action::ShowRack, 3);
    Post(Action::StoreSnapshot, 4, [&] { EXPECT_TRUE(queue.IsRunningAnItem()); });

    ProcessUntil(4);
    // Job 1 never runs, being overtaken by 3, yet it ends as Done. Job 5 is posted while 2 runs
    // and still comes before 3, which waits for all other work.
    EXPECT_THAT(ran, ElementsAre(2, 4, 5, 3));
    EXPECT_EQ(overtaken.status, Status::Done);
    EXPECT_FALSE(queue.IsRunningAnItem());
}

TEST_F(Queue, WhatOutlastsTheSliceLeavesTheRestForTheNext)
{
    Post(Action::SaveSession, 1, [] {
        using kvKalvoV9_9::now_microseconds;
        // Keeps the job busy for over 100,000 microseconds, so the first ProcessQueue has no time
        // left for job 2.
        const auto start = now_microseconds();
        EXPECT_TRUE(support::Eventually([&] { return now_microseconds() - start > 100'000; }));
    });
    Post(Action::NewSession, 2);

    queue.ProcessQueue();
    EXPECT_THAT(ran, ElementsAre(1));
    queue.ProcessQueue();
    EXPECT_THAT(ran, ElementsAre(1, 2));
}

} // namespace
