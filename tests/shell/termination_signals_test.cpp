// The termination signals' thread inside one process, in the order a game meets it: children
// forked before the end, a box's process when SIGTERM comes, and a box asked for after it. One
// case, as the watch starts once a process and the request, once made, stays.
#include "shell/platform/termination_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "tests/hang_guard.h"

namespace {

std::atomic<int> wakes{0};

void countWake() {
    ++wakes;
}

// A child that waits, as a box's process waits for its button, until a signal ends it (its own
// alarm after 10 seconds, when the signal it waits for never comes); it calls only what a child
// of a threaded process may.
pid_t forkWaitingChild() {
    const pid_t child = fork();
    if (child == 0) {
        alarm(10);
        for (;;) {
            pause();
        }
    }
    return child;
}

// How the child ended: "exit N" or "signal N".
std::string endOf(pid_t child) {
    int status = 0;
    if (waitpid(child, &status, 0) != child) {
        return "not waited for";
    }
    return WIFEXITED(status) ? "exit " + std::to_string(WEXITSTATUS(status))
                             : "signal " + std::to_string(WTERMSIG(status));
}

bool blocked(const sigset_t& mask, int signal) {
    return sigismember(&mask, signal) == 1;
}

TEST(TerminationSignals, EndABoxsProcessWakeTheGameAndLeaveOtherChildrenTheirSignals) {
    const HangGuard guard;
    watchTerminationSignals();
    setTerminationWake(countWake);
    EXPECT_FALSE(terminationAsked());
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    EXPECT_TRUE(blocked(mask, SIGTERM) && blocked(mask, SIGINT)) << "the game's thread takes them";

    // Any child gets the signals back: its exit code tells whether they are still blocked.
    const pid_t plain = fork();
    if (plain == 0) {
        sigset_t childMask;
        sigprocmask(SIG_BLOCK, nullptr, &childMask);
        _exit(blocked(childMask, SIGTERM) || blocked(childMask, SIGINT) ? 1 : 0);
    }
    EXPECT_EQ(endOf(plain), "exit 0");

    // A box's process goes with the thread that forked it, whatever ends that thread (given
    // the time to tie itself to it).
    {
        const TerminationEndsBox box;
        pid_t orphan = -1;
        std::thread([&orphan] {
            orphan = forkWaitingChild();
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }).join();
        EXPECT_EQ(endOf(orphan), "signal " + std::to_string(SIGKILL));
    }

    // SIGTERM with a box on show: its process is killed, the request made and the game woken.
    {
        const TerminationEndsBox box;
        const pid_t shown = forkWaitingChild();
        // Time for the child to give its id: one killed before that ends itself (exit 1).
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ASSERT_EQ(kill(getpid(), SIGTERM), 0);
        EXPECT_EQ(endOf(shown), "signal " + std::to_string(SIGKILL));
    }
    EXPECT_TRUE(terminationAsked());
    for (int tries = 0; tries < 200 && wakes.load() == 0; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(wakes.load(), 1);

    // A box's process forked once the end is asked ends at once; other children do not.
    {
        const TerminationEndsBox box;
        EXPECT_EQ(endOf(forkWaitingChild()), "exit 1");
    }
    const pid_t after = forkWaitingChild();
    ASSERT_EQ(kill(after, SIGTERM), 0);
    EXPECT_EQ(endOf(after), "signal " + std::to_string(SIGTERM));
    setTerminationWake(nullptr);
}

}  // namespace
