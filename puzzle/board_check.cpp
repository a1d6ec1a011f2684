// Comparing each line's runs on the board with its clue.
#include "puzzle/board_check.h"

#include "puzzle/game_state.h"
#include "puzzle/line_runs.h"

namespace {

// Bound by reference in brokenLines for a line past the table's end, so it has to outlive the loop
// there.
const ClueList noClues;

}  // namespace

bool lineAgreesWithClues(const CellGrid& board, std::int32_t width, std::int32_t height,
                         bool colorMode, std::int32_t line, const ClueList& clues) {
    const bool row = line < height;
    const auto first = static_cast<std::size_t>(row ? line * width : line - height);
    const auto step = static_cast<std::size_t>(row ? 1 : width);
    const RunLine runs =
        lineRuns(board, first, step, row ? width : height, CellRunColor{colorMode});
    auto run = runs.begin();
    for (const Clue& clue : clues) {
        // Skipped without advancing run, so a clue holding just the placeholder agrees only with a
        // line that has no runs.
        if (clue.length == 0) {
            continue;
        }
        // The end test comes first because run must not be dereferenced there. Outside colour mode
        // the clue's own colour is ignored and 0 expected.
        if (run == runs.end() || run->length != clue.length ||
            run->color != (colorMode ? clue.color : 0)) {
            return false;
        }
        ++run;
    }
    // Runs left over break the line: clue 2 1 against runs 2 1 1 passes the loop but stops short
    // of the end.
    return run == runs.end();
}

std::vector<std::int32_t> brokenLines(const CellGrid& board, std::int32_t width,
                                      std::int32_t height, bool colorMode, const ClueTable& clues) {
    std::vector<std::int32_t> broken;
    for (std::int32_t line = 0; line < width + height; ++line) {
        const auto index = static_cast<std::size_t>(line);
        const ClueList& lineClues = index < clues.size() ? clues[index] : noClues;
        if (!lineAgreesWithClues(board, width, height, colorMode, line, lineClues)) {
            broken.push_back(line);
        }
    }
    return broken;
}

bool boardAgreesWithClues() {
    const GameState& game = gameState;
    return brokenLines(game.board, game.width, game.height, game.colorMode, game.clueTable).empty();
}
