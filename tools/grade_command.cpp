// grilo-cli grade PUZZLE_OR_PICTURE [--stats]: the stars the library gives a puzzle.
#include <iostream>
#include <string>

#include "library/difficulty.h"
#include "puzzle/grid_text.h"
#include "puzzle/picture_clues.h"
#include "tools/cli_commands.h"
#include "tools/cli_error.h"
#include "tools/cli_options.h"
#include "tools/picture_output.h"
#include "tools/puzzle_input.h"
#include "tools/search_report.h"

namespace {

// The puzzle of a grid-text picture: colour when it uses a colour besides 0.
PuzzleClues pictureClues(const std::string& name) {
    // Declared outside the try block because the cells are still needed once reading has
    // succeeded.
    GridText grid;
    try {
        grid = readGridFile(name);
    } catch (const GridTextError& error) {
        throw CliError(error.what());
    }
    bool color = false;
    // Runs over the whole grid before any clues are made: an unknown cell is neither filled nor
    // empty, so no clue could count it. The same pass settles the colour mode.
    for (const Cell& cell : grid.cells) {
        if (cell.state == CellState::Unknown) {
            throw CliError(name + ": a picture has no '?' cells");
        }
        // '#' and '0' both read as colour 0, so a picture of only these stays black and white; a
        // single '3' makes it a colour puzzle.
        color = color || (cell.state == CellState::Filled && cell.color != 0);
    }
    // Height goes before width here, the reverse of GridText's order.
    return cluesOfPicture(grid.height, grid.width, pictureIndices(grid.cells, color), color);
}

}  // namespace

int gradeCommand(const CliArguments& arguments) {
    const ParsedArguments parsed = parseArguments(arguments, {{"--stats", false}});
    if (parsed.operands.size() != 1) {
        throw UsageError();
    }
    const bool stats = parsed.has("--stats");
    const std::string& name = parsed.operands[0];
    const PuzzleClues clues = isGridTextName(name) ? pictureClues(name) : readPuzzleInput(name);
    const Difficulty difficulty = gradePuzzle(clues);
    // Stars are shown only for a puzzle with one answer; the status 1 is the one check gives for
    // several or none.
    if (difficulty.verdict != Verdict::Unique) {
        std::cout << (difficulty.verdict == Verdict::Several ? "several" : "none") << '\n';
        return 1;
    }
    std::cout << "stars: " << difficulty.stars << '\n';
    if (stats) {
        printSearchStats(std::cout, difficulty.stats);
    }
    return 0;
}
