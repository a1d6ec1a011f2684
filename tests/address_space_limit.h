// A cap on the test process's address space, so an allocation the code should never make fails
// at once instead of succeeding on a machine with memory to spare.
#pragma once

#include <sys/resource.h>

#include <cstdint>
#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define GRILO_TEST_SHADOW_MEMORY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define GRILO_TEST_SHADOW_MEMORY 1
#endif
#endif

// While it lives, the process may map at most `room` bytes beyond what it maps now. The
// address and thread sanitizers reserve terabytes of shadow memory, so there no cap can be set.
class AddressSpaceLimit {
  public:
    // False in a build where the cap cannot work; the test should then skip.
    static bool available() {
#if defined(GRILO_TEST_SHADOW_MEMORY)
        return false;
#else
        return true;
#endif
    }

    explicit AddressSpaceLimit(std::uint64_t room) {
        getrlimit(RLIMIT_AS, &saved_);
        rlimit capped = saved_;
        capped.rlim_cur = mappedBytes() + room;
        setrlimit(RLIMIT_AS, &capped);
    }
    AddressSpaceLimit(const AddressSpaceLimit&) = delete;
    AddressSpaceLimit& operator=(const AddressSpaceLimit&) = delete;
    ~AddressSpaceLimit() {
        setrlimit(RLIMIT_AS, &saved_);
    }

  private:
    // VmSize from /proc/self/status, in bytes.
    static std::uint64_t mappedBytes() {
        std::ifstream status("/proc/self/status");
        std::string key;
        while (status >> key) {
            if (key == "VmSize:") {
                std::uint64_t kilobytes = 0;
                status >> kilobytes;
                return kilobytes * 1024;
            }
        }
        return 0;
    }

    rlimit saved_{};
};
