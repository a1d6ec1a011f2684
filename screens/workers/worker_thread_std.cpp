// The worker thread as the C++ library's thread.
#include <atomic>
#include <chrono>
#include <thread>
#include <utility>

#include "screens/workers/worker_thread.h"

struct WorkerThread::Thread {
    std::thread thread;
};

namespace {

// Threads started whose work has not yet returned and gone.
std::atomic<std::int32_t> runningWorkers{0};

}  // namespace

WorkerThread::WorkerThread() = default;

WorkerThread::~WorkerThread() {
    letGo();
}

void WorkerThread::start(std::function<void()> work) {
    letGo();
    auto run = [work = std::move(work)]() mutable {
        work();
        // What the work held goes before the thread counts as returned.
        work = nullptr;
        --runningWorkers;
    };
    thread_ = std::make_unique<Thread>();
    ++runningWorkers;
    try {
        thread_->thread = std::thread(std::move(run));
    } catch (...) {
        --runningWorkers;
        thread_.reset();
        throw;
    }
}

void WorkerThread::join() {
    if (thread_ != nullptr && thread_->thread.joinable()) {
        thread_->thread.join();
    }
    thread_.reset();
}

void WorkerThread::letGo() {
    if (thread_ != nullptr && thread_->thread.joinable()) {
        thread_->thread.detach();
    }
    thread_.reset();
}

bool awaitWorkers(std::int32_t milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (runningWorkers.load() > 0) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
