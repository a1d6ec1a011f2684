// One piece of slow work run on a thread of its own, so the window's thread never waits for it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// Owns at most one running thread. Whatever the work shares with other threads it must guard
// itself (atomics or its own hand-over).
class WorkerThread {
  public:
    WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;
    // Lets the thread go (letGo()): it never waits for the work.
    ~WorkerThread();

    // Runs `work` on a new thread; one started before is let go first.
    void start(std::function<void()> work);

    // Test hook: waits until the work has returned; nothing when none was started or it was let
    // go. For PendingWork::await, whose callers are test hooks; the game never waits for a worker.
    void join();

    // Lets the thread run on to the work's end on its own, never waited for but by
    // awaitWorkers(); nothing when none runs. The work must own whatever it touches, and
    // should have been told to stop.
    void letGo();

  private:
    struct Thread;  // the system's thread, chosen at link time
    std::unique_ptr<Thread> thread_;
};

// Waits until every worker thread started, let go or not, has returned, for at most
// `milliseconds`: true when none runs any longer. A thread counts as returned once its work
// and everything the work held are gone. For the game's exit, so that the workers it told to
// stop are not cut off in the middle of their work, nor waited for long.
bool awaitWorkers(std::int32_t milliseconds);
