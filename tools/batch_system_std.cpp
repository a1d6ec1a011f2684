// The batch's threads through the C++ library, and the terminal test through POSIX.
#include <unistd.h>

#include <chrono>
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
