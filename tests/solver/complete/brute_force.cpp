// Placements by recursion over each run's start, boards by recursion over the rows.
#include "brute_force.h"

#include "puzzle/board_check.h"

namespace {

// Lists every way to place each row's runs, drops the ways that contradict the givens, and joins
// the rest row by row into whole boards. The recursion over rows shares one board and checks it
// against the clues only once the last row is in. Rows fit by construction, so that check in
// effect decides the columns. The work grows with the product of the rows' choices.
void placeFrom(const RunLine& runs, std::size_t next, std::int32_t from, LineFilling& filling,
               std::vector<LineFilling>& out) {
    const auto length = static_cast<std::int32_t>(filling.size());
    if (next == runs.size()) {
        out.push_back(filling);
        return;
    }
    const Run& run = runs[next];
    // A run with no room left records nothing: a run of 2 in 4 cells tries starts 0, 1 and 2.
    for (std::int32_t start = from; start + run.length <= length; ++start) {
        for (std::int32_t i = start; i < start + run.length; ++i) {
            filling[static_cast<std::size_t>(i)] = run.color;
        }
        // In 3 cells, two runs of 1 in the same colour fit one way, in different colours three
        // ways.
        const bool gap = next + 1 < runs.size() && runs[next + 1].color == run.color;
        placeFrom(runs, next + 1, start + run.length + (gap ? 1 : 0), filling, out);
        // The filling is shared by all starts, so cells must be blank again before the run moves
        // on.
        for (std::int32_t i = start; i < start + run.length; ++i) {
            filling[static_cast<std::size_t>(i)] = -1;
        }
    }
}

// Unknown givens accept either value, and colours count only in colour mode. The loop condition
// also keeps an empty grid from being indexed.
bool keepsGivens(const LineFilling& row, const CellGrid& givens, std::size_t first,
                 bool colorMode) {
    for (std::size_t i = 0; i < row.size() && !givens.empty(); ++i) {
        const Cell& given = givens[first + i];
        if (given.state == CellState::Empty && row[i] >= 0) {
            return false;
        }
        if (given.state == CellState::Filled &&
            (row[i] < 0 || (colorMode && row[i] != given.color))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::vector<LineFilling> allPlacements(const RunLine& runs, std::int32_t length) {
    std::vector<LineFilling> out;
    LineFilling filling(static_cast<std::size_t>(length), -1);
    placeFrom(runs, 0, 0, filling, out);
    return out;
}

std::vector<CellGrid> bruteForceAnswers(const CompletePuzzle& puzzle, const CellGrid& givens,
                                        std::size_t limit) {
    const std::int32_t width = puzzle.width;
    const std::int32_t height = puzzle.height;
    std::vector<std::vector<LineFilling>> rowChoices;
    for (std::int32_t row = 0; row < height; ++row) {
        std::vector<LineFilling> choices;
        for (const LineFilling& filling :
             allPlacements(puzzle.lines[static_cast<std::size_t>(row)], width)) {
            if (keepsGivens(filling, givens, static_cast<std::size_t>(row * width),
                            puzzle.colorMode)) {
                choices.push_back(filling);
            }
        }
        rowChoices.push_back(choices);
    }
    const ClueTable clues = clueTableOfRuns(puzzle);
    std::vector<CellGrid> answers;
    CellGrid board(static_cast<std::size_t>(width * height), Cell{CellState::Empty, 0, 0});
    std::function<void(std::int32_t)> fillRow = [&](std::int32_t row) {
        // Once the limit is reached, the calls still pending return here without adding boards.
        if (answers.size() >= limit) {
            return;
        }
        if (row == height) {
            // Colour checking is on in both modes, as board and clues both take their colours from
            // the runs.
            if (brokenLines(board, width, height, true, clues).empty()) {
                answers.push_back(board);
            }
            return;
        }
        for (const LineFilling& filling : rowChoices[static_cast<std::size_t>(row)]) {
            // Writes blanks too, so nothing of the previous filling remains and no undo is needed.
            for (std::int32_t column = 0; column < width; ++column) {
                const std::int32_t value = filling[static_cast<std::size_t>(column)];
                board[static_cast<std::size_t>(row * width + column)] =
                    value < 0 ? Cell{CellState::Empty, 0, 0} : Cell{CellState::Filled, value, 0};
            }
            fillRow(row + 1);
        }
    };
    fillRow(0);
    return answers;
}

ClueTable clueTableOfRuns(const CompletePuzzle& puzzle) {
    ClueTable table;
    for (const auto& line : puzzle.lines) {
        ClueList clues;
        for (const Run& run : line) {
            clues.push_back({run.length, run.color, 0, 0, false});
        }
        table.push_back(clues);
    }
    return table;
}
