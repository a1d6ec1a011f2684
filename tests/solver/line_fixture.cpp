// Building and reading the solver tests' line fixtures.
#include "line_fixture.h"

#include <stdexcept>

#include "puzzle/game_state.h"
#include "puzzle/grid_text.h"
#include "solver/work_area.h"

// Turns grid text into cells and back, and puts hand-written lines or whole puzzles into the two
// globals, gameState and solverWork, that the solver's steps work on. loadLine prepares a single
// line in the work area for tests of one step, while setPuzzle and setBoard prepare gameState,
// from which buildSolverState later copies. SetUp replaces both globals, so a fixture has to be
// loaded inside the test body. setPuzzle makes a new board, so setBoard comes after it, and
// colorMode has to be set before cells are read as text.
std::vector<Cell> cellsFromText(const std::string& text) {
    std::vector<Cell> cells(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!cellOfGridCharacter(text[i], cells[i])) {
            throw std::invalid_argument("bad cell character");
        }
    }
    return cells;
}

std::string textFromCells(const std::vector<Cell>& cells) {
    std::string text;
    for (const Cell& cell : cells) {
        text += gridCharacterOfCell(cell, gameState.colorMode);
    }
    return text;
}

Clue island(std::int32_t length, std::int32_t left, std::int32_t right, std::int32_t color) {
    // Clue takes its colour second and its bounds after it, unlike the parameters here: island(1,
    // 0, 3, 6) becomes {1, 6, 0, 3, false}.
    return Clue{length, color, left, right, false};
}

void loadLine(const std::string& cells, const std::vector<Clue>& islands) {
    gameState.height = LineHeight;
    gameState.width = static_cast<std::int32_t>(cells.size());
    solverWork.LineCells = cellsFromText(cells);
    solverWork.lineLength = gameState.width;
    solverWork.LineIslands = islands;
    solverWork.lineIslandCount = static_cast<std::int32_t>(islands.size());
    solverWork.currentIsland = 0;
    solverWork.lineChanged = false;
}

std::string lineText() {
    // LineCells may be longer than the current line, because buildSolverState sizes it for the
    // longer side of the board, so only the first lineLength cells are read.
    return textFromCells(std::vector<Cell>(solverWork.LineCells.begin(),
                                           solverWork.LineCells.begin() + solverWork.lineLength));
}

std::vector<std::int32_t> waitingLines() {
    return {solverWork.TaskList.lines.begin(), solverWork.TaskList.lines.end()};
}

void SolverTest::SetUp() {
    gameState = GameState{};
    solverWork = SolverWorkArea{};
}

ClueList readClues(const std::vector<std::int32_t>& lengths, std::int32_t lineLength,
                   const std::vector<std::int32_t>& colors) {
    ClueList list;
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        // A non-empty colors needs an entry for each length, since it is indexed without a check.
        list.push_back({lengths[i], colors.empty() ? 0 : colors[i], 0, lineLength - 1, false});
    }
    return list;
}

void setPuzzle(std::int32_t width, std::int32_t height, const std::vector<ClueList>& lines) {
    gameState.width = width;
    gameState.height = height;
    gameState.board = CellGrid(static_cast<std::size_t>(width * height));
    gameState.clueTable = lines;
}

std::string boardText() {
    std::string text;
    for (std::int32_t row = 0; row < gameState.height; ++row) {
        if (row > 0) {
            text += '|';
        }
        // The board is stored row by row: at width 3, row 1 starts at cell 3.
        const auto first = gameState.board.begin() + row * gameState.width;
        text += textFromCells(std::vector<Cell>(first, first + gameState.width));
    }
    return text;
}

void setBoard(const std::string& text) {
    std::string cells;
    for (char c : text) {
        if (c != '|') {
            cells += c;
        }
    }
    // Every cell is replaced, so marks such as selected have to be set after this call.
    gameState.board = cellsFromText(cells);
}
