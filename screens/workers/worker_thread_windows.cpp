// The worker thread on Windows, through mingw-w64's POSIX threads, linked in statically: the
// cross-compiler's C++ library has no std::thread with its Win32 thread model.
#include <pthread.h>
#include <time.h>

#include <atomic>
#include <chrono>
#include <utility>

#include "screens/workers/worker_thread.h"

struct WorkerThread::Thread {
    pthread_t thread{};
};

namespace {

// Threads started whose work has not yet returned and gone.
std::atomic<std::int32_t> runningWorkers{0};

// Runs the work the thread was given and owns, then lets it go before the thread counts as
// returned.
void* runWork(void* given) {
    auto* work = static_cast<std::function<void()>*>(given);
    (*work)();
    delete work;
    --runningWorkers;
    return nullptr;
}

}  // namespace

WorkerThread::WorkerThread() = default;

WorkerThread::~WorkerThread() {
    letGo();
}

void WorkerThread::start(std::function<void()> work) {
    letGo();
    // The thread owns its work, so that a thread let go still has it.
    auto* owned = new std::function<void()>(std::move(work));
    ++runningWorkers;
    pthread_t thread{};
    if (pthread_create(&thread, nullptr, runWork, owned) != 0) {
        // No thread to be had: the work runs here, late but not lost.
        runWork(owned);
        return;
    }
    thread_ = std::make_unique<Thread>();
    thread_->thread = thread;
}

void WorkerThread::join() {
    if (thread_ != nullptr) {
        pthread_join(thread_->thread, nullptr);
    }
    thread_.reset();
}

void WorkerThread::letGo() {
    if (thread_ != nullptr) {
        pthread_detach(thread_->thread);
    }
    thread_.reset();
}

bool awaitWorkers(std::int32_t milliseconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    const timespec pause{0, 1000000};
    while (runningWorkers.load() > 0) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        nanosleep(&pause, nullptr);
    }
    return true;
}
