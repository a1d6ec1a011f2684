// Greedy nearest-colour matching: the closest pair first, so close colours stay themselves.
#include "puzzle/palette_match.h"

#include <algorithm>
#include <tuple>

#include "puzzle/puzzle_clues.h"

namespace {

// The squared distance of two colours in RGB space.
std::int32_t squaredDistance(const Rgb& a, const Rgb& b) {
    // The uint8_t channels are promoted to int before subtracting, so a difference may be
    // negative; the largest sum, 3 * 255 * 255 = 195075, fits easily.
    const std::int32_t red = a.red - b.red;
    const std::int32_t green = a.green - b.green;
    const std::int32_t blue = a.blue - b.blue;
    return red * red + green * green + blue * blue;
}

}  // namespace

std::vector<Rgb> gamePaletteColors() {
    std::vector<Rgb> colors;
    for (std::uint32_t entry : paletteEntries) {
        colors.push_back(paletteRgb(entry));
    }
    return colors;
}

std::vector<std::int32_t> matchToPalette(const std::vector<Rgb>& colors) {
    const std::vector<Rgb> palette = gamePaletteColors();
    // This bound is what lets every colour find an entry below: each is paired with all 16, so
    // with no more colours than entries no -1 is left in match.
    if (colors.size() > palette.size()) {
        throw PuzzleFormatError("it has " + std::to_string(colors.size()) +
                                " colours besides the background; the game has " +
                                std::to_string(palette.size()));
    }
    // (distance, colour, index) for every pair, taken closest first.
    std::vector<std::tuple<std::int32_t, std::size_t, std::int32_t>> pairs;
    for (std::size_t c = 0; c < colors.size(); ++c) {
        for (std::size_t i = 0; i < palette.size(); ++i) {
            pairs.emplace_back(squaredDistance(colors[c], palette[i]), c,
                               static_cast<std::int32_t>(i));
        }
    }
    // Tuples compare by distance, then colour, then index, so the field order alone decides the
    // ties.
    std::sort(pairs.begin(), pairs.end());
    std::vector<std::int32_t> match(colors.size(), -1);
    std::vector<bool> taken(palette.size(), false);
    // With (255, 0, 0) given twice, the first takes index 1 at distance 0; the second finds it
    // taken and gets index 8, (128, 0, 0), at 127 * 127 = 16129.
    for (const auto& [distance, color, index] : pairs) {
        if (match[color] < 0 && !taken[static_cast<std::size_t>(index)]) {
            match[color] = index;
            taken[static_cast<std::size_t>(index)] = true;
        }
    }
    return match;
}
