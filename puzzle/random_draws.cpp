// A small, documented pseudo-random generator, so that a seed gives the same puzzle everywhere.
#include "puzzle/random_draws.h"

namespace {

constexpr double drawScale = 1.0 / 32767.0;

}  // namespace

RandomDraws seedDraws(std::uint32_t seed) {
    return RandomDraws{seed};
}

std::int32_t nextDraw(RandomDraws& draws) {
    draws.next = draws.next * 1103515245u + 12345u;
    return static_cast<std::int32_t>((draws.next / 65536u) % 32768u);
}

std::int32_t scaleDrawToIndex(std::int32_t draw, std::int32_t count) {
    const auto index = static_cast<std::int32_t>(draw * drawScale * count);
    return index < count ? index : count - 1;
}

std::int32_t scaleDrawToColor(std::int32_t draw) {
    return static_cast<std::int32_t>(draw * drawScale * 6 + 1);
}
