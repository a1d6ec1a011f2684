// Generates the puzzle and tells the player, through the notice hook, of a file left unwritten.
#include "screens/player_generate.h"

#include <string>

#include "puzzle/generator.h"
#include "screens/notice.h"

void generatePuzzleForPlayer() {
    if (!generatePuzzle()) {
        const std::string text = std::string("Could not write the puzzle file ") +
                                 generatedPuzzleName() + ". The puzzle is played without it.";
        showNotice(text.c_str());
    }
}
