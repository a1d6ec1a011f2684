// The game's puzzle opening with the platform's message box for its failures.
#include "shell/puzzle_opening.h"

#include <string>

#include "puzzle/open_puzzle.h"
#include "shell/platform/platform.h"

bool openPuzzleOrSayWhy(const char* name) {
    const std::string failure = openPuzzle(name);
    if (failure.empty()) {
        return true;
    }
    platform().messageBox(failure.c_str(), "Cannot Open The Puzzle", BoxIcon::Error);
    return false;
}
