// grilo-cli clues PICTURE OUT: a picture's clues as a puzzle file, written by the game's writer.
#include "puzzle/game_state.h"
#include "puzzle/grid_text.h"
#include "puzzle/puzzle_file.h"
#include "tools/cli_commands.h"
#include "tools/cli_error.h"
#include "tools/replace_file.h"

int cluesCommand(const CliArguments& arguments) {
    if (arguments.size() != 2) {
        throw UsageError();
    }
    const std::string& out = arguments[1];
    putGridOnBoard(readGridFile(arguments[0]));
    // The name decides the format, as it decides it when the game reads the file.
    gameState.colorMode = isColorPuzzleName(out);
    replaceFile(out, writePuzzleFile);
    return 0;
}
