// Otsu's threshold for black and white; a greedy choice of palette entries for colour.
#include "maker/picture_cells.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "puzzle/palette.h"

namespace {

// Turns averaged cell colours into puzzle cells, in one of two ways that share no state. The black
// and white way rounds lightness to 256 levels, takes a threshold from their histogram and fills
// the cells below it. The colour way grows a list of palette indices, with the white ground first,
// scores each candidate list by the summed squared distance of the cells to their nearest entry,
// then improves it by swaps before giving each cell its entry.
double lightness(const CellColor& c) {
    return 0.299 * c.red + 0.587 * c.green + 0.114 * c.blue;
}

// Otsu's threshold over a 256-level histogram: the level t that maximises the variance
// between the classes below t and from t on; -1 when every cell has one level.
std::int32_t otsuThreshold(const std::vector<CellColor>& cells) {
    std::array<double, 256> histogram{};
    for (const CellColor& c : cells) {
        // The level is an array index here, so it is rounded and held to 0 to 255.
        histogram[static_cast<std::size_t>(std::clamp(std::lround(lightness(c)), 0L, 255L))] += 1;
    }
    const double total = static_cast<double>(cells.size());
    double sumAll = 0;
    for (std::size_t level = 0; level < 256; ++level) {
        sumAll += static_cast<double>(level) * histogram[level];
    }
    double below = 0;
    double sumBelow = 0;
    double best = 0;
    std::int32_t threshold = -1;
    for (std::int32_t t = 1; t < 256; ++t) {
        below += histogram[static_cast<std::size_t>(t - 1)];
        sumBelow += (t - 1) * histogram[static_cast<std::size_t>(t - 1)];
        const double above = total - below;
        // With one class empty its mean would divide by zero. Cells all of one level skip every t
        // here, which leaves the threshold at -1.
        if (below == 0 || above == 0) {
            continue;
        }
        const double meanBelow = sumBelow / below;
        const double meanAbove = (sumAll - sumBelow) / above;
        const double between = below * above * (meanBelow - meanAbove) * (meanBelow - meanAbove);
        // Only a strictly larger variance wins, so the lowest of equal thresholds stays. Two cells
        // at level 10 and two at 200 give 2 * 2 * 190 * 190 = 144400 for each t from 11 to 200,
        // and 11 is returned.
        if (between > best) {
            best = between;
            threshold = t;
        }
    }
    return threshold;
}

CellColor paletteColor(std::int32_t index) {
    const Rgb rgb = paletteRgb(paletteEntries[static_cast<std::size_t>(index)]);
    return {static_cast<double>(rgb.red), static_cast<double>(rgb.green),
            static_cast<double>(rgb.blue)};
}

constexpr CellColor whiteGround{255, 255, 255};
// Lies outside the palette's 0 to 15, so the ground can share a list with real entries; colorOf
// must catch it before paletteColor uses it as an array index.
constexpr std::int32_t groundIndex = -1;
constexpr std::int32_t paletteWhite = 7;

// The squared distance: it orders colours as the true one does, and in the summed error one far
// miss outweighs several small ones.
double distance(const CellColor& a, const CellColor& b) {
    return (a.red - b.red) * (a.red - b.red) + (a.green - b.green) * (a.green - b.green) +
           (a.blue - b.blue) * (a.blue - b.blue);
}

CellColor colorOf(std::int32_t index) {
    return index == groundIndex ? whiteGround : paletteColor(index);
}

// The index of `chosen` nearest the cell.
std::int32_t nearest(const CellColor& cell, const std::vector<std::int32_t>& chosen) {
    std::int32_t best = chosen.front();
    for (const std::int32_t index : chosen) {
        // A tie keeps the earlier entry, so the ground, first in the list, wins over an equally
        // near colour and the cell stays blank.
        if (distance(cell, colorOf(index)) < distance(cell, colorOf(best))) {
            best = index;
        }
    }
    return best;
}

}  // namespace

CellGrid blackAndWhiteCells(const std::vector<CellColor>& cells) {
    const std::int32_t threshold = otsuThreshold(cells);
    CellGrid grid;
    grid.reserve(cells.size());
    for (const CellColor& c : cells) {
        // Rounded as in the histogram, so that a cell falls on the same side of the threshold as
        // it was counted on.
        const double level = std::round(lightness(c));
        const bool filled = threshold < 0 ? level < 128 : level < threshold;
        grid.push_back(filled ? Cell{CellState::Filled, 0, 0} : Cell{CellState::Empty, 0, 0});
    }
    return grid;
}

CellGrid paletteCells(const std::vector<CellColor>& cells, std::int32_t colors) {
    const auto errorOf = [&cells](const std::vector<std::int32_t>& chosen) {
        double error = 0;
        for (const CellColor& c : cells) {
            error += distance(c, colorOf(nearest(c, chosen)));
        }
        return error;
    };
    // The palette's white counts as taken from the start, because the ground already stands for
    // it; that leaves 15 entries to choose from.
    const auto isChosen = [](const std::vector<std::int32_t>& chosen, std::int32_t index) {
        return index == paletteWhite ||
               std::find(chosen.begin(), chosen.end(), index) != chosen.end();
    };
    // One entry at a time, each the one that brings the cells nearest.
    std::vector<std::int32_t> chosen{groundIndex};
    for (std::int32_t round = 0; round < colors; ++round) {
        // Starting at infinity, a round takes an entry even when none lowers the error, so a
        // picture of few colours still gets its full number of entries.
        double bestError = std::numeric_limits<double>::infinity();
        std::int32_t bestIndex = groundIndex;
        for (std::int32_t index = 0; index < 16; ++index) {
            if (isChosen(chosen, index)) {
                continue;
            }
            std::vector<std::int32_t> trial = chosen;
            trial.push_back(index);
            const double error = errorOf(trial);
            if (error < bestError) {
                bestError = error;
                bestIndex = index;
            }
        }
        chosen.push_back(bestIndex);
    }
    // Then swaps, while one brings the cells nearer: a first choice between two colours (purple
    // for red and blue) gives way once both are in.
    double error = errorOf(chosen);
    for (bool improved = true; improved;) {
        improved = false;
        // Starts at 1 because slot 0 holds the ground, which is never swapped out.
        for (std::size_t k = 1; k < chosen.size(); ++k) {
            for (std::int32_t index = 0; index < 16; ++index) {
                if (isChosen(chosen, index)) {
                    continue;
                }
                std::vector<std::int32_t> trial = chosen;
                trial[k] = index;
                const double trialError = errorOf(trial);
                // Each accepted swap must lower the error strictly, so no list comes back and the
                // loop ends.
                if (trialError < error) {
                    error = trialError;
                    chosen = trial;
                    improved = true;
                }
            }
        }
    }
    CellGrid grid;
    grid.reserve(cells.size());
    for (const CellColor& c : cells) {
        const std::int32_t index = nearest(c, chosen);
        grid.push_back(index == groundIndex ? Cell{CellState::Empty, 0, 0}
                                            : Cell{CellState::Filled, index, 0});
    }
    return grid;
}
