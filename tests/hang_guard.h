// A time bound on a test that would hang on the fault it tests for (a blocking open of a FIFO),
// so the fault ends the test program instead of stalling the run.
#pragma once

#include <unistd.h>

// While it lives, the process is ended by SIGALRM once the seconds have passed.
class HangGuard {
  public:
    explicit HangGuard(unsigned int seconds = 20) { alarm(seconds); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
    ~HangGuard() { alarm(0); }
};
