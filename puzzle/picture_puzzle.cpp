// The board's picture through the clues every format shares, installed as the reader would.
#include "puzzle/picture_puzzle.h"

#include <vector>

#include "puzzle/game_state.h"
#include "puzzle/puzzle_clues.h"

void turnPictureIntoPuzzle() {
    const GameState& g = gameState;
    std::vector<std::int32_t> picture;
    picture.reserve(g.board.size());
    for (const Cell& cell : g.board) {
        picture.push_back(cell.state != CellState::Filled ? -1 : g.colorMode ? cell.color : 0);
    }
    installPuzzleClues(cluesOfPicture(g.height, g.width, picture, g.colorMode));
}
