// Done clue numbers, worked out again only for the lines whose cells changed.
#include "screens/board/done_clues.h"

#include <utility>
#include <vector>

#include "puzzle/done_runs.h"
#include "puzzle/game_state.h"
#include "puzzle/line_runs.h"
#include "screens/hint/mark_check.h"

namespace {

std::vector<Cell> lineCells(std::int32_t line) {
    const GameState& g = gameState;
    const bool row = line < g.height;
    const std::int32_t first = row ? line * g.width : line - g.height;
    const std::int32_t step = row ? 1 : g.width;
    const std::int32_t count = row ? g.width : g.height;
    std::vector<Cell> cells;
    cells.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i) {
        cells.push_back(g.board[static_cast<std::size_t>(first + i * step)]);
    }
    return cells;
}

// Works out the line's flags again; true when one of them changed.
bool refreshLine(std::int32_t line) {
    DoneClues& done = gameState.doneClues;
    const ClueList& clues = gameState.clueTable[static_cast<std::size_t>(line)];
    RunLine clue;
    for (const Clue& c : clues) {
        clue.push_back({c.length, gameState.colorMode ? c.color : 0});
    }
    const std::vector<bool> flags = doneRuns(lineCells(line), clue, gameState.colorMode);
    bool changed = false;
    std::size_t at = done.lineStart[static_cast<std::size_t>(line)];
    for (const bool flag : flags) {
        const std::uint8_t value = flag ? 1 : 0;
        changed = changed || done.flags[at] != value;
        done.flags[at++] = value;
    }
    return changed;
}

std::int32_t lineCount() {
    return gameState.height + gameState.width;
}

// The clues as the flags were worked out from them.
std::vector<std::int32_t> flatClues() {
    std::vector<std::int32_t> flat;
    for (std::int32_t line = 0; line < lineCount(); ++line) {
        const ClueList& clues = gameState.clueTable[static_cast<std::size_t>(line)];
        flat.push_back(static_cast<std::int32_t>(clues.size()));
        for (const Clue& clue : clues) {
            flat.push_back(clue.length);
            flat.push_back(clue.color);
        }
    }
    return flat;
}

// The flags belong to the board's puzzle: its size, its clues and its colour mode.
bool madeForPuzzle(const std::vector<std::int32_t>& clues) {
    const DoneClues& done = gameState.doneClues;
    return done.made && done.cells.size() == gameState.board.size() && done.clues == clues &&
           done.colorMode == gameState.colorMode;
}

void layOut() {
    DoneClues& done = gameState.doneClues;
    done.lineStart.assign(1, 0);
    for (std::int32_t line = 0; line < lineCount(); ++line) {
        done.lineStart.push_back(done.lineStart.back() +
                                 gameState.clueTable[static_cast<std::size_t>(line)].size());
    }
    done.flags.assign(done.lineStart.back(), 0);
}

bool sameMarks(const Cell& a, const Cell& b) {
    return a.state == b.state && a.color == b.color;
}

}  // namespace

void refreshDoneClues() {
    GameState& g = gameState;
    DoneClues& done = g.doneClues;
    if (done.shown != g.helpers.aids) {
        done.shown = g.helpers.aids;
        done.made = false;  // worked out afresh once they are back on
        ++done.version;
    }
    if (!g.helpers.aids) {
        return;  // nothing shows, so nothing is worked out
    }
    // A mark Check crosses out keeps its lines' clues from looking done, whatever the marks
    // settle: the crossed marks change when Check's answers come, with no change of a cell.
    // With Check off and nothing crossed before, there is nothing to look at.
    const std::vector<BoardCell>& wrong = wrongMarks();
    if (!wrong.empty() || !done.crossedLines.empty()) {
        std::vector<std::uint8_t> crossed;
        if (!wrong.empty()) {
            crossed.assign(static_cast<std::size_t>(lineCount()), 0);
            for (const BoardCell& cell : wrong) {
                crossed[static_cast<std::size_t>(cell.row)] = 1;
                crossed[static_cast<std::size_t>(g.height + cell.column)] = 1;
            }
        }
        if (crossed != done.crossedLines) {
            done.crossedLines = std::move(crossed);
            ++done.version;
        }
    }
    if (g.clueTable.size() < static_cast<std::size_t>(lineCount())) {
        done.made = false;
        return;
    }
    if (done.made && done.cellChanges == g.cellChanges) {
        return;
    }
    std::vector<std::int32_t> clues = flatClues();
    bool changed = false;
    if (!madeForPuzzle(clues)) {
        layOut();
        for (std::int32_t line = 0; line < lineCount(); ++line) {
            refreshLine(line);
        }
        done.cells = g.board;
        changed = true;
    } else {
        // Only the rows and columns through a cell whose mark changed; a drag's selection alone
        // changes none, and copies nothing.
        std::vector<bool> dirty(static_cast<std::size_t>(lineCount()), false);
        for (std::size_t i = 0; i < g.board.size(); ++i) {
            if (!sameMarks(g.board[i], done.cells[i])) {
                done.cells[i] = g.board[i];
                const auto width = static_cast<std::size_t>(g.width);
                dirty[i / width] = true;
                dirty[static_cast<std::size_t>(g.height) + i % width] = true;
            }
        }
        for (std::int32_t line = 0; line < lineCount(); ++line) {
            if (dirty[static_cast<std::size_t>(line)] && refreshLine(line)) {
                changed = true;
            }
        }
    }
    done.clues = std::move(clues);
    done.colorMode = g.colorMode;
    done.cellChanges = g.cellChanges;
    done.made = true;
    if (changed) {
        ++done.version;
    }
}

bool clueDone(std::int32_t line, std::size_t index) {
    const DoneClues& done = gameState.doneClues;
    if (!gameState.helpers.aids || !done.made || line < 0 ||
        static_cast<std::size_t>(line) + 1 >= done.lineStart.size()) {
        return false;
    }
    if (static_cast<std::size_t>(line) < done.crossedLines.size() &&
        done.crossedLines[static_cast<std::size_t>(line)] != 0) {
        return false;
    }
    const std::size_t at = done.lineStart[static_cast<std::size_t>(line)] + index;
    return at < done.lineStart[static_cast<std::size_t>(line) + 1] && done.flags[at] == 1;
}
