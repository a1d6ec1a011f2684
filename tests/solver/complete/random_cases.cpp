// Drawing random pictures and runs for the brute-force comparisons.
#include "random_cases.h"

#include "brute_force.h"
#include "puzzle/picture_clues.h"

// Both ends can be drawn, and low must not exceed high. The engine is the only state carried from
// one call to the next, so a seed gives the same cases only while the order of draws stays the
// same.
std::int32_t uniformInt(std::mt19937& random, std::int32_t low, std::int32_t high) {
    return std::uniform_int_distribution<std::int32_t>(low, high)(random);
}

CellGrid randomPicture(std::mt19937& random, std::int32_t width, std::int32_t height,
                       std::int32_t firstColor, std::int32_t colors, double fill) {
    CellGrid picture(static_cast<std::size_t>(width * height), Cell{CellState::Empty, 0, 0});
    std::bernoulli_distribution filled(fill);
    for (Cell& cell : picture) {
        if (filled(random)) {
            // Needs at least one colour, or the range 0..colors - 1 is empty. With firstColor 13
            // and three colours the cell gets 13, 14 or 15.
            cell = Cell{CellState::Filled, firstColor + uniformInt(random, 0, colors - 1), 0};
        }
    }
    return picture;
}

RunLine randomRuns(std::mt19937& random, std::int32_t most, std::int32_t maxLength,
                   std::int32_t firstColor, std::int32_t colors) {
    // Nothing checks that the runs fit together: two runs of 5 can be drawn for a line of 5 cells,
    // which leaves the puzzle without an answer.
    RunLine runs(static_cast<std::size_t>(uniformInt(random, 0, most)));
    for (Run& run : runs) {
        run = {uniformInt(random, 1, maxLength), firstColor + uniformInt(random, 0, colors - 1)};
    }
    return runs;
}

RandomPuzzle randomPuzzle(std::mt19937& random, int round) {
    const std::int32_t width = uniformInt(random, 1, 5);
    const std::int32_t height = uniformInt(random, 1, 5);
    const bool colorMode = round % 2 == 1;
    RandomPuzzle drawn;
    drawn.colors = colorMode ? uniformInt(random, 1, 3) : 1;
    drawn.firstColor = colorMode ? uniformInt(random, 0, 13) : 0;
    // Rounds 0, 5, 10 and so on take the else branch; they alternate between even and odd, so
    // random clues come up in both colour modes.
    if (round % 5 != 0) {
        const double fill = std::uniform_real_distribution<double>(0.2, 0.8)(random);
        drawn.picture = randomPicture(random, width, height, drawn.firstColor, drawn.colors, fill);
        drawn.clues = clueTableOfPicture(drawn.picture, width, height, colorMode);
        drawn.puzzle = completePuzzleFromClues(drawn.clues, width, height, colorMode);
    } else {
        drawn.puzzle.width = width;
        drawn.puzzle.height = height;
        drawn.puzzle.colorMode = colorMode;
        for (std::int32_t line = 0; line < width + height; ++line) {
            drawn.puzzle.lines.push_back(randomRuns(random, 2, line < height ? width : height,
                                                    drawn.firstColor, drawn.colors));
        }
        drawn.clues = clueTableOfRuns(drawn.puzzle);
    }
    return drawn;
}

bool sameCell(const Cell& a, const Cell& b) {
    return a.state == b.state && (a.state != CellState::Filled || a.color == b.color);
}

bool keepsGivens(const CellGrid& answer, const CellGrid& givens, bool colorMode) {
    // Empty givens pass at once; otherwise the answer needs at least as many cells as the givens.
    for (std::size_t i = 0; i < givens.size(); ++i) {
        if (givens[i].state != CellState::Unknown &&
            !(colorMode ? sameCell(answer[i], givens[i]) : answer[i].state == givens[i].state)) {
            return false;
        }
    }
    return true;
}
