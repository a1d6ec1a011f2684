// Generates the puzzle and tells the player, through the notice hook, of a file left unwritten.
#include "screens/player_generate.h"

#include <string>

#include "library/game_data.h"
#include "puzzle/generator.h"
#include "screens/session/notice.h"

void generatePuzzleForPlayer() {
    const std::string folder = gameWriteFolder();
    if (!generatePuzzle(folder)) {
        const std::string text = std::string("Could not write the puzzle file ") + folder +
                                 generatedPuzzleName() + ". The puzzle is played without it.";
        showNotice(text.c_str());
    }
}
