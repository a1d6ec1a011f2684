// The batch's threads on Windows, through mingw-w64's POSIX threads (linked statically, as the
// game's worker thread is), and the processors, the memory, the wait and the terminal test
// through Win32.
#include <io.h>
#include <pthread.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "tools/batch_system.h"

struct JobThreads::Threads {
    std::function<void()> work;
    std::vector<pthread_t> running;
};

namespace {

void* runWork(void* work) {
    static_cast<std::function<void()>*>(work)->operator()();
    return nullptr;
}

}  // namespace

unsigned processorCount() {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    return info.dwNumberOfProcessors == 0 ? 1 : info.dwNumberOfProcessors;
}

JobMemory jobMemory() {
    JobMemory memory;
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (GlobalMemoryStatusEx(&status) != 0) {
        // A 64-bit process's address space is far larger than the machine's memory, so the
        // threads' stacks are left out.
        memory.bytes = std::min<std::uint64_t>(status.ullTotalPhys, status.ullAvailVirtual);
    }
    return memory;
}

JobThreads::JobThreads(unsigned count, const std::function<void()>& work)
    : threads_(std::make_unique<Threads>()) {
    threads_->work = work;
    threads_->running.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        pthread_t thread{};
        if (pthread_create(&thread, nullptr, runWork, &threads_->work) != 0) {
            break;  // fewer threads than asked for share the work all the same
        }
        threads_->running.push_back(thread);
    }
    if (threads_->running.empty()) {
        threads_->work();
    }
}

JobThreads::~JobThreads() {
    for (pthread_t thread : threads_->running) {
        pthread_join(thread, nullptr);
    }
}

void pauseBriefly() {
    Sleep(2);
}

bool errorStreamIsTerminal() {
    return _isatty(_fileno(stderr)) != 0;
}
