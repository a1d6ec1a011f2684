// One piece of slow work run on a thread of its own, so the window's thread never waits for it.
#pragma once

#include <functional>
#include <memory>

// Owns at most one running thread. Whatever the work shares with other threads it must guard
// itself (atomics or its own hand-over).
class WorkerThread {
  public:
    WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;
    // Joins the thread: the work must be told to stop first, or this waits for its end.
    ~WorkerThread();

    // Runs `work` on a new thread; one started before is joined first.
    void start(std::function<void()> work);

    // Waits until the work has returned; nothing when none was started.
    void join();

  private:
    struct Thread;  // the system's thread, chosen at link time
    std::unique_ptr<Thread> thread_;
};
