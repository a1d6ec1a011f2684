// The millisecond tick count, from the system's clock unless a test or a tool replaced it.
#include "puzzle/tick_count.h"

#include <charconv>
#include <chrono>
#include <utility>

namespace {

TickSource& currentSource() {
    static TickSource source;
    return source;
}

}  // namespace

std::uint32_t systemTickCount() {
    // The system's monotonic clock, wrapping every 49.7 days as a 32-bit millisecond count does.
    const auto sinceStart = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(sinceStart).count());
}

std::uint32_t tickCount() {
    const TickSource& source = currentSource();
    return source ? source() : systemTickCount();
}

void setTickSource(TickSource source) {
    currentSource() = std::move(source);
}

std::optional<std::uint32_t> parseSeed(std::string_view text) {
    std::uint32_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    if (text.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return seed;
}
