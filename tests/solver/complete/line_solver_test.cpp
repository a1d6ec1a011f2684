// The exact line solver against every placement of the runs, on random lines and masks.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "brute_force.h"
#include "puzzle/line_runs.h"
#include "random_cases.h"
#include "solver/complete/line_solver.h"

namespace {

// The values the placements that agree with the cells give each cell; nothing when none agrees.
std::optional<std::vector<ValueMask>> bruteForceLine(const RunLine& runs,
                                                     const std::vector<ValueMask>& cells) {
    std::vector<ValueMask> seen(cells.size(), 0);
    bool any = false;
    for (const LineFilling& filling :
         allPlacements(runs, static_cast<std::int32_t>(cells.size()))) {
        bool agrees = true;
        for (std::size_t i = 0; i < cells.size() && agrees; ++i) {
            const ValueMask value = filling[i] < 0 ? blankValue : colorValue(filling[i]);
            agrees = (cells[i] & value) != 0;
        }
        if (!agrees) {
            continue;
        }
        any = true;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            seen[i] |= filling[i] < 0 ? blankValue : colorValue(filling[i]);
        }
    }
    if (!any) {
        return std::nullopt;
    }
    return seen;
}

// The runs of a filling: cells of one colour in a row.
RunLine runsOf(const LineFilling& filling) {
    return lineRuns(filling, 0, 1, static_cast<std::int32_t>(filling.size()),
                    [](std::int32_t value) { return value; });
}

// Blank and each colour firstColor..firstColor+colors (one more than the runs use), each
// kept with even chance; never no value at all.
ValueMask randomMask(std::mt19937& random, std::int32_t firstColor, std::int32_t colors,
                     ValueMask open) {
    ValueMask mask = uniformInt(random, 0, 1) == 0 ? blankValue : 0;
    // The loop includes the extra colour, which no run uses, so the solver also has to remove
    // values that can never fit. The palette bound matters when firstColor is high.
    for (std::int32_t c = firstColor; c <= firstColor + colors && c < paletteColors; ++c) {
        mask |= uniformInt(random, 0, 1) == 0 ? colorValue(c) : 0;
    }
    return mask == 0 ? open : mask;
}

TEST(ExactLineSolver, AgreesWithEveryPlacementOnRandomLines) {
    std::mt19937 random(7);
    LineWork work(12, 7);
    for (int round = 0; round < 4000 * caseScale; ++round) {
        const std::int32_t length = uniformInt(random, 0, 12);
        const std::int32_t colors = uniformInt(random, 1, 3);
        const std::int32_t firstColor = uniformInt(random, 0, 13);
        RunLine runs;
        if (round % 2 == 0) {
            LineFilling filling(static_cast<std::size_t>(length));
            for (std::int32_t& value : filling) {
                value = uniformInt(random, 0, 2) == 0
                            ? -1
                            : firstColor + uniformInt(random, 0, colors - 1);
            }
            runs = runsOf(filling);
        } else {
            runs = randomRuns(random, 4, 4, firstColor, colors);
        }
        if (runs.size() > 7) {
            continue;
        }
        ValueMask open = blankValue;
        for (std::int32_t c = 0; c < colors; ++c) {
            open |= colorValue(firstColor + c);
        }
        std::vector<ValueMask> cells(static_cast<std::size_t>(length), open);
        for (ValueMask& cell : cells) {
            if (uniformInt(random, 0, 2) == 0) {
                cell = randomMask(random, firstColor, colors, open);
            }
        }
        const std::optional<std::vector<ValueMask>> expected = bruteForceLine(runs, cells);
        std::vector<ValueMask> solved = cells;
        const bool found = work.solve(runs, solved.data(), length);
        ASSERT_EQ(found, expected.has_value()) << "round " << round;
        if (!found) {
            EXPECT_EQ(solved, cells) << "round " << round;
        } else {
            for (std::size_t i = 0; i < cells.size(); ++i) {
                ASSERT_EQ(solved[i], cells[i] & (*expected)[i])
                    << "round " << round << " cell " << i;
            }
        }
    }
}

// Black-and-white lines go to the bit-set solvers; the same line in one other colour goes to
// the general one, which the test above holds to every placement. Lines of one 64-bit word,
// one 128-bit word and several words, the lengths at the edges of each first; their cells
// partly known, partly wrong.
TEST(ExactLineSolver, LongBlackAndWhiteLinesAgreeWithTheSameLineInAnotherColour) {
    std::mt19937 random(11);
    constexpr std::int32_t longest = 260;
    const std::vector<std::int32_t> edges = {1, 2, 62, 63, 64, 65, 126, 127, 128, 129, 191, 192};
    const auto edgeRounds = static_cast<int>(4 * edges.size());
    LineWork work(longest, longest / 2 + 1);
    const ValueMask other = colorValue(5);
    auto inOtherColour = [other](ValueMask mask) {
        return (mask & blankValue) | ((mask & colorValue(0)) != 0 ? other : 0);
    };
    for (int round = 0; round < 300 * caseScale; ++round) {
        const std::int32_t length = round < edgeRounds ? edges[static_cast<std::size_t>(round / 4)]
                                                       : uniformInt(random, 1, longest);
        const std::int32_t fillPercent = uniformInt(random, 30, 90);
        LineFilling filling(static_cast<std::size_t>(length));
        for (std::int32_t& value : filling) {
            value = uniformInt(random, 1, 100) <= fillPercent ? 0 : -1;
        }
        const RunLine runs = runsOf(filling);
        const std::int32_t knownPercent = uniformInt(random, 0, 95);
        const bool wrongOnes = round % 3 == 0;
        std::vector<ValueMask> cells(static_cast<std::size_t>(length), blankValue | colorValue(0));
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (uniformInt(random, 1, 100) <= knownPercent) {
                const bool flip = wrongOnes && uniformInt(random, 0, 40) == 0;
                cells[i] = (filling[i] == 0) != flip ? colorValue(0) : blankValue;
            }
        }
        RunLine otherRuns = runs;
        for (::Run& run : otherRuns) {
            run.color = 5;
        }
        std::vector<ValueMask> expected(cells.size());
        std::transform(cells.begin(), cells.end(), expected.begin(), inOtherColour);
        const bool expectedFound = work.solve(otherRuns, expected.data(), length);
        std::vector<ValueMask> solved = cells;
        const bool found = work.solve(runs, solved.data(), length);
        ASSERT_EQ(found, expectedFound) << "round " << round;
        std::transform(solved.begin(), solved.end(), solved.begin(), inOtherColour);
        ASSERT_EQ(solved, expected) << "round " << round;
    }
}

}  // namespace
