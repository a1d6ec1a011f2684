// The system's part in checking puzzle files on many threads: threads, processors and memory, a
// short wait and whether stderr is a terminal, chosen per system in CMake (batch_system_*.cpp).
// The cross-compiler's C++ library for Windows has no std::thread, so Windows uses its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

// The processors the system offers; at least 1.
unsigned processorCount();

// What the memory leaves the jobs: `bytes` in all, the least of the machine's physical memory
// and, where the process's address space is limited, what it may still map; and `perThread`,
// what each thread takes of that besides its work's (where the address space is limited, the
// reserve of its stack and of its allocator's arena). `bytes` is the most it holds when the
// system does not tell.
struct JobMemory {
    std::uint64_t bytes = UINT64_MAX;
    std::uint64_t perThread = 0;
};
JobMemory jobMemory();

// Runs the same work on several threads at once; whatever the work shares it guards itself
// (atomics: the Windows library has no std::mutex either).
class JobThreads {
  public:
    // Starts count threads (at least 1), each running work. When not one can be made, work runs
    // on the caller's thread before this returns.
    JobThreads(unsigned count, const std::function<void()>& work);
    JobThreads(const JobThreads&) = delete;
    JobThreads& operator=(const JobThreads&) = delete;
    // Waits until every thread's work has returned.
    ~JobThreads();

  private:
    struct Threads;  // the system's threads
    std::unique_ptr<Threads> threads_;
};

// Waits a few milliseconds, while the threads work.
void pauseBriefly();

// True when the process's stderr is a terminal, where a progress bar can be redrawn in place.
bool errorStreamIsTerminal();
