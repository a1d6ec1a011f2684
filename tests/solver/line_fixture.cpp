// Building and reading the solver tests' line fixtures.
#include "line_fixture.h"

#include <stdexcept>

#include "puzzle/game_state.h"
#include "solver/work_area.h"

std::vector<Cell> cellsFromText(const std::string& text) {
    std::vector<Cell> cells;
    for (char c : text) {
        if (c == '?') {
            cells.push_back({CellState::Unknown, 0, 0});
        } else if (c == '.') {
            cells.push_back({CellState::Empty, 0, 0});
        } else if (c == '#') {
            cells.push_back({CellState::Filled, 0, 0});
        } else if (c >= '1' && c <= '9') {
            cells.push_back({CellState::Filled, c - '0', 0});
        } else if (c >= 'a' && c <= 'f') {
            cells.push_back({CellState::Filled, c - 'a' + 10, 0});
        } else {
            throw std::invalid_argument("bad cell character");
        }
    }
    return cells;
}

std::string textFromCells(const std::vector<Cell>& cells) {
    std::string text;
    for (const Cell& cell : cells) {
        if (cell.state == CellState::Unknown) {
            text += '?';
        } else if (cell.state == CellState::Empty) {
            text += '.';
        } else if (cell.color == 0) {
            text += '#';
        } else {
            text += "0123456789abcdef"[cell.color & 15];
        }
    }
    return text;
}

Clue island(std::int32_t length, std::int32_t left, std::int32_t right, std::int32_t color) {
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
    gameState.board = cellsFromText(cells);
}
