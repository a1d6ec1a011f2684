// The worker thread as the C++ library's thread.
#include <thread>
#include <utility>

#include "screens/workers/worker_thread.h"

struct WorkerThread::Thread {
    std::thread thread;
};

WorkerThread::WorkerThread() = default;

WorkerThread::~WorkerThread() {
    join();
}

void WorkerThread::start(std::function<void()> work) {
    join();
    thread_ = std::make_unique<Thread>();
    thread_->thread = std::thread(std::move(work));
}

void WorkerThread::join() {
    if (thread_ != nullptr && thread_->thread.joinable()) {
        thread_->thread.join();
    }
    thread_.reset();
}
