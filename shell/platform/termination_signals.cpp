// The signals' thread (sigwait), and the hand-over with a box's process through memory shared
// across fork.
#include "shell/platform/termination_signals.h"

#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>

namespace {

// Mapped shared before any fork, so that a box's process and the signals' thread see each
// other's stores: lock-free atomics work across processes.
struct SharedWithChildren {
    std::atomic<bool> asked{false};    // a signal has come
    std::atomic<pid_t> boxProcess{0};  // the process showing the box, once it runs; else 0
};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<pid_t>::is_always_lock_free,
              "the flags are shared with other processes");

// Set once, before the signals' thread starts; null when the signals are not watched.
SharedWithChildren* shared = nullptr;
pid_t gameProcess = 0;
// A TerminationEndsBox lives; a forked child reads it as it was at the fork.
std::atomic<bool> boxOnShow{false};

std::mutex wakeLock;
void (*wakeGame)() = nullptr;  // guarded by wakeLock

sigset_t terminationSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    return signals;
}

// Runs in every child forked from the game, which may call only async-signal-safe functions
// here. Its signals act as usual: the blocked mask would otherwise be kept, across exec too, by
// a browser the Home Page starts. A box's process ends with the game's thread that forked it (at
// once when the game has already gone), and at once when the end was asked before the signals'
// thread could see the process.
void inForkedChild() {
    const sigset_t signals = terminationSignals();
    sigprocmask(SIG_UNBLOCK, &signals, nullptr);
    if (!boxOnShow.load()) {
        return;
    }
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != gameProcess) {
        _exit(1);
    }
    shared->boxProcess.store(getpid());
    if (shared->asked.load()) {
        _exit(1);
    }
}

// The process is stored before asked is read, and asked stored before the process is read:
// either the child sees the request or this thread sees the child.
[[noreturn]] void takeSignals() {
    const sigset_t signals = terminationSignals();
    for (;;) {
        int signal = 0;
        if (sigwait(&signals, &signal) != 0) {
            continue;
        }
        shared->asked.store(true);
        const pid_t box = shared->boxProcess.load();
        if (box > 0) {
            kill(box, SIGKILL);
        }
        const std::lock_guard<std::mutex> hold(wakeLock);
        if (wakeGame != nullptr) {
            wakeGame();
        }
    }
}

}  // namespace

void watchTerminationSignals() {
    void* page = mmap(nullptr, sizeof(SharedWithChildren), PROT_READ | PROT_WRITE,
                      MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (page == MAP_FAILED) {
        return;
    }
    const sigset_t signals = terminationSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    shared = new (page) SharedWithChildren;
    gameProcess = getpid();
    try {
        std::thread(takeSignals).detach();
    } catch (const std::system_error&) {
        // With no thread to take them, the signals keep their default action.
        shared = nullptr;
        pthread_sigmask(SIG_UNBLOCK, &signals, nullptr);
        return;
    }
    pthread_atfork(nullptr, nullptr, inForkedChild);
}

bool terminationAsked() {
    return shared != nullptr && shared->asked.load();
}

void setTerminationWake(void (*wake)()) {
    const std::lock_guard<std::mutex> hold(wakeLock);
    wakeGame = wake;
}

TerminationEndsBox::TerminationEndsBox() {
    if (shared != nullptr) {
        shared->boxProcess.store(0);
        boxOnShow.store(true);
    }
}

// The box's process has been waited for when this runs. Linux hands process ids out in turn,
// so its id names no other process before it is cleared here.
TerminationEndsBox::~TerminationEndsBox() {
    if (shared != nullptr) {
        boxOnShow.store(false);
        shared->boxProcess.store(0);
    }
}
