// Reading GRILO_SEED and installing it as the generator's tick source.
#include "shell/seed_from_environment.h"

#include <cstdint>
#include <cstdlib>
#include <optional>

#include "puzzle/tick_count.h"

void useSeedFromEnvironment() {
    const char* text = std::getenv(seedVariable);
    if (text == nullptr) {
        return;
    }
    if (const std::optional<std::uint32_t> seed = parseSeed(text)) {
        setTickSource([value = *seed] { return value; });
    }
}
