// Work handed to a worker and dropped, taken or let go: the window's thread never waits for a
// worker, and a worker let go ends on its own, writing only what it owns.
#include "screens/workers/pending_work.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "hang_guard.h"
#include "screens/workers/worker_thread.h"

namespace {

// What a worker blocked on a latch reports, shared with the test as the worker owns it.
struct Latch {
    std::atomic<bool> open{false};
    std::atomic<bool> started{false};
    std::atomic<bool> sawStop{false};
    std::atomic<bool> ended{false};
};

// Work that waits until the latch opens, notes whether it was told to stop, and returns 7.
auto latchedWork(const std::shared_ptr<Latch>& latch) {
    return [latch](const std::atomic<bool>& stop) {
        latch->started = true;
        while (!latch->open) {
            std::this_thread::yield();
        }
        latch->sawStop = stop.load();
        latch->ended = true;
        return 7;
    };
}

void awaitStart(const Latch& latch) {
    while (!latch.started) {
        std::this_thread::yield();
    }
}

// Dropped, or gone with the work pending, it returns while the worker is still blocked: a
// drop that waited would never return, as the latch opens only after it (the hang guard ends
// the test then). The worker was told to stop, and ends once the latch opens.
TEST(PendingWork, LettingGoOfABlockedWorkerDoesNotWaitForIt) {
    const HangGuard guard(20);
    for (const bool byDrop : {true, false}) {
        SCOPED_TRACE(byDrop ? "dropped" : "gone while pending");
        const auto latch = std::make_shared<Latch>();
        {
            PendingWork<int> work;
            work.start(latchedWork(latch));
            awaitStart(*latch);
            if (byDrop) {
                work.drop();
                EXPECT_FALSE(work.pending());
                EXPECT_FALSE(work.finished());
            }
        }
        EXPECT_FALSE(latch->ended);
        // A worker still blocked is not waited for past the bound.
        EXPECT_FALSE(awaitWorkers(10));
        latch->open = true;
        EXPECT_TRUE(awaitWorkers(15000));
        EXPECT_TRUE(latch->ended);
        EXPECT_TRUE(latch->sawStop);
    }
}

// Taken, the result is the work's; the worker, told nothing, ends on its own.
TEST(PendingWork, AFinishedWorkHandsOverItsResult) {
    const HangGuard guard(20);
    const auto latch = std::make_shared<Latch>();
    PendingWork<int> work;
    work.start(latchedWork(latch));
    EXPECT_TRUE(work.pending());
    awaitStart(*latch);
    EXPECT_FALSE(work.finished());
    latch->open = true;
    work.await();
    ASSERT_TRUE(work.finished());
    EXPECT_EQ(work.take(), 7);
    EXPECT_FALSE(work.pending());
    EXPECT_FALSE(latch->sawStop);
    EXPECT_TRUE(awaitWorkers(15000));
}

}  // namespace
