// grilo-cli clues PICTURE OUT: a picture's clues as a puzzle file in the format of OUT's name.
#include "puzzle/grid_text.h"
#include "tools/cli_commands.h"
#include "tools/cli_error.h"
#include "tools/cli_options.h"
#include "tools/picture_output.h"

int cluesCommand(const CliArguments& arguments) {
    const std::vector<std::string> operands = parseArguments(arguments, {}).operands;
    if (operands.size() != 2) {
        throw UsageError();
    }
    writePictureClues(readGridFile(operands[0]), operands[1]);
    return 0;
}
