// The board's picture through the clues every format shares, installed as the reader would.
#include "puzzle/picture_puzzle.h"

#include "puzzle/game_state.h"
#include "puzzle/picture_clues.h"
#include "puzzle/puzzle_clues.h"

void turnPictureIntoPuzzle() {
    const GameState& g = gameState;
    installPuzzleClues(
        cluesOfPicture(g.height, g.width, pictureIndices(g.board, g.colorMode), g.colorMode));
}
