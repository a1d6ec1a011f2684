// Reading a named puzzle file, its format's failure turned into the tool's one-line error.
#include "tools/puzzle_input.h"

#include "puzzle/puzzle_formats.h"
#include "tools/cli_error.h"

PuzzleClues readPuzzleInput(const std::string& name) {
    try {
        return readAnyPuzzle(name);
    } catch (const PuzzleFormatError& error) {
        throw CliError("cannot read " + name + ": " + error.what());
    }
}
