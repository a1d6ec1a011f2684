// The millisecond tick count, from the system's clock unless a test or a tool replaced it.
#include "puzzle/tick_count.h"

#include <utility>

#ifdef _WIN32
// Declared here rather than through the system headers, which only the shell includes.
extern "C" __declspec(dllimport) unsigned long __stdcall GetTickCount(void);
#else
#include <time.h>
#endif

namespace {

TickSource& currentSource() {
    static TickSource source;
    return source;
}

}  // namespace

std::uint32_t systemTickCount() {
#ifdef _WIN32
    return static_cast<std::uint32_t>(GetTickCount());
#else
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const std::uint64_t milliseconds = static_cast<std::uint64_t>(now.tv_sec) * 1000u +
                                       static_cast<std::uint64_t>(now.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(milliseconds);
#endif
}

std::uint32_t tickCount() {
    const TickSource& source = currentSource();
    return source ? source() : systemTickCount();
}

void setTickSource(TickSource source) {
    currentSource() = std::move(source);
}
