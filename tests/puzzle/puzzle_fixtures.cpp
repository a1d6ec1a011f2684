// Helpers shared by the puzzle tests.
#include "puzzle_fixtures.h"

#include "puzzle/game_state.h"
#include "puzzle/grid_text.h"

void paintPicture(const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) {
        text += row + '\n';
    }
    putGridOnBoard(parseGridText(text));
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
