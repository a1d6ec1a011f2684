// Helpers shared by the puzzle tests.
#include "puzzle_fixtures.h"

#include <stdexcept>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"

void paintPicture(const std::vector<std::string>& rows) {
    gameState.height = static_cast<std::int32_t>(rows.size());
    gameState.width = rows.empty() ? 0 : static_cast<std::int32_t>(rows[0].size());
    resetBoardCells();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            Cell& cell = gameState.board[r * rows[0].size() + c];
            const char ch = rows[r][c];
            if (ch == '.') {
                continue;
            }
            if (ch == 'x') {
                cell.state = CellState::Empty;
                continue;
            }
            cell.state = CellState::Filled;
            if (ch >= '0' && ch <= '9') {
                cell.color = ch - '0';
            } else if (ch >= 'a' && ch <= 'f') {
                cell.color = ch - 'a' + 10;
            } else if (ch != '#') {
                throw std::invalid_argument("bad picture character");
            }
        }
    }
}

std::string describeClues() {
    std::string text;
    for (std::size_t line = 0; line < gameState.clueTable.size(); ++line) {
        if (line > 0) {
            text += '/';
        }
        bool first = true;
        for (const Clue& clue : gameState.clueTable[line]) {
            if (!first) {
                text += ' ';
            }
            first = false;
            text += std::to_string(clue.length);
            if (gameState.colorMode) {
                text += ':' + std::to_string(clue.color);
            }
        }
    }
    return text;
}
