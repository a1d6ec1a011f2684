// Reading GRILO_SEED and installing it as the generator's tick source.
#include "shell/seed_from_environment.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "puzzle/tick_count.h"

void useSeedFromEnvironment() {
    const char* text = std::getenv(seedVariable);
    if (text == nullptr) {
        return;
    }
    const char* end = text + std::strlen(text);
    std::uint32_t seed = 0;
    const auto [stop, error] = std::from_chars(text, end, seed);
    if (error == std::errc() && stop == end && stop != text) {
        setTickSource([seed] { return seed; });
    }
}
