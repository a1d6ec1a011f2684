// Slow work handed to the worker thread, and its result handed back to the window's thread.
#pragma once

#include <atomic>
#include <memory>
#include <utility>

#include "screens/workers/worker_thread.h"

// At most one piece of work at a time, touched by the window's thread only, which never waits
// for its worker (but in await()). The worker writes the result into a slot it shares, then sets
// `done`; the window's thread reads the result only after it has seen `done`. Work dropped, or
// pending when this goes, is told to stop and let go: it stops or finishes on its own, writing
// only into its share of the slot, and its result is never read; the game's exit waits a short
// while for it (awaitWorkers).
template <typename Result>
class PendingWork {
  public:
    PendingWork() = default;
    PendingWork(const PendingWork&) = delete;
    PendingWork& operator=(const PendingWork&) = delete;
    ~PendingWork() { drop(); }

    // Runs `work(stop)` on the worker, its return the result; `stop` turns true once the work
    // is dropped. The work must own whatever it reads: nothing of the caller's may go while
    // it runs, and it may run on after it is dropped. Only while nothing is pending.
    template <typename Work>
    void start(Work work) {
        slot_ = std::make_shared<Slot>();
        worker_.start([slot = slot_, work = std::move(work)] {
            slot->result = work(slot->stop);
            slot->done.store(true, std::memory_order_release);
        });
    }

    // Work was started and neither taken nor dropped since.
    bool pending() const { return slot_ != nullptr; }

    // Pending, and the worker has written its result.
    bool finished() const {
        return slot_ != nullptr && slot_->done.load(std::memory_order_acquire);
    }

    // Hands over the result and lets the worker end on its own; nothing is pending after. Only
    // once finished.
    Result take() {
        Result result = std::move(slot_->result);
        slot_.reset();
        worker_.letGo();
        return result;
    }

    // Tells the work to stop and forgets it, never waiting: the worker ends on its own and
    // its result is never read. Nothing when none is pending.
    void drop() {
        if (slot_ == nullptr) {
            return;
        }
        slot_->stop = true;
        slot_.reset();
        worker_.letGo();
    }

    // Test hook: waits until the work has returned, leaving its result to take; nothing when none
    // runs. For the test hooks that wait for a worker (awaitPendingHint, awaitMarkCheck,
    // awaitEndlessPuzzle).
    void await() { worker_.join(); }

  private:
    // Shared by both threads: the worker keeps its share while it runs.
    struct Slot {
        std::atomic<bool> stop{false};
        std::atomic<bool> done{false};
        Result result;
    };

    std::shared_ptr<Slot> slot_;  // null while nothing is pending
    WorkerThread worker_;
};
