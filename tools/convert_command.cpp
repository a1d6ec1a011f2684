// grilo-cli convert IN OUT: a puzzle from one format to another, each chosen by its extension.
#include "puzzle/puzzle_formats.h"
#include "tools/cli_commands.h"
#include "tools/cli_error.h"
#include "tools/cli_options.h"
#include "tools/output_file.h"
#include "tools/puzzle_input.h"

int convertCommand(const CliArguments& arguments) {
    const std::vector<std::string> operands = parseArguments(arguments, {}).operands;
    if (operands.size() != 2) {
        throw UsageError();
    }
    const std::string& in = operands[0];
    const std::string& out = operands[1];
    const PuzzleClues clues = readPuzzleInput(in);
    std::string bytes;
    try {
        bytes = puzzleFileBytes(out, clues);
    } catch (const PuzzleFormatError& error) {
        throw CliError("cannot write " + out + ": " + error.what());
    }
    replaceOutputBytes(out, bytes);
    return 0;
}
