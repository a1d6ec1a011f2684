// The worker thread on Windows, through mingw-w64's POSIX threads, linked in statically: the
// cross-compiler's C++ library has no std::thread with its Win32 thread model.
#include <pthread.h>

#include <utility>

#include "screens/workers/worker_thread.h"

struct WorkerThread::Thread {
    std::function<void()> work;
    pthread_t thread{};
    bool running = false;
};

namespace {

void* runWork(void* thread) {
    static_cast<std::function<void()>*>(thread)->operator()();
    return nullptr;
}

}  // namespace

WorkerThread::WorkerThread() = default;

WorkerThread::~WorkerThread() {
    join();
}

void WorkerThread::start(std::function<void()> work) {
    join();
    thread_ = std::make_unique<Thread>();
    thread_->work = std::move(work);
    thread_->running = pthread_create(&thread_->thread, nullptr, runWork, &thread_->work) == 0;
    if (!thread_->running) {
        // No thread to be had: the work runs here, late but not lost.
        thread_->work();
    }
}

void WorkerThread::join() {
    if (thread_ != nullptr && thread_->running) {
        pthread_join(thread_->thread, nullptr);
    }
    thread_.reset();
}
