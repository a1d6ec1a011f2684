// The batch's threads through the C++ library, and the memory and the terminal test through
// Linux's calls.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <system_error>
#include <thread>
#include <vector>

#include "tools/batch_system.h"

struct JobThreads::Threads {
    std::vector<std::thread> running;
};

unsigned processorCount() {
    const unsigned count = std::thread::hardware_concurrency();
    return count == 0 ? 1 : count;
}

namespace {

// The address space the process maps now (the first number of /proc/self/statm, in pages).
std::uint64_t mappedBytes(std::uint64_t pageSize) {
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    statm >> pages;
    return pages * pageSize;
}

// What a thread reserves of the address space: its stack (the stack limit, or 32 MiB with none:
// glibc's default) and the 64 MiB arena the allocator maps for it.
std::uint64_t threadReserve() {
    rlimit stack{};
    const std::uint64_t stackBytes =
        getrlimit(RLIMIT_STACK, &stack) == 0 && stack.rlim_cur != RLIM_INFINITY
            ? static_cast<std::uint64_t>(stack.rlim_cur)
            : std::uint64_t{32} << 20;
    return stackBytes + (std::uint64_t{64} << 20);
}

}  // namespace

JobMemory jobMemory() {
    JobMemory memory;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) {
        return memory;
    }
    memory.bytes = static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
    rlimit space{};
    if (getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY) {
        const auto limit = static_cast<std::uint64_t>(space.rlim_cur);
        const std::uint64_t mapped = mappedBytes(static_cast<std::uint64_t>(pageSize));
        memory.bytes = std::min(memory.bytes, limit > mapped ? limit - mapped : 0);
        memory.perThread = threadReserve();
    }
    return memory;
}

JobThreads::JobThreads(unsigned count, const std::function<void()>& work)
    : threads_(std::make_unique<Threads>()) {
    threads_->running.reserve(count);
    try {
        for (unsigned i = 0; i < count; ++i) {
            threads_->running.emplace_back(work);
        }
    } catch (const std::system_error&) {
        // Fewer threads than asked for share the work all the same.
    }
    if (threads_->running.empty()) {
        work();
    }
}

JobThreads::~JobThreads() {
    for (std::thread& thread : threads_->running) {
        thread.join();
    }
}

void pauseBriefly() {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

bool errorStreamIsTerminal() {
    return isatty(STDERR_FILENO) == 1;
}
