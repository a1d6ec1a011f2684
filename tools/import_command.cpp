// grilo-cli import PICTURE OUT [--width W] [--height H] [--colors N] [--unique]
// [--max-seconds S]: a PNG or JPEG picture turned into a puzzle, written as grid text or as a
// puzzle file by OUT's name.
#include <cstdlib>
#include <iostream>
#include <string>

#include "library/difficulty.h"
#include "library/one_answer_repair.h"
#include "maker/picture_cells.h"
#include "maker/picture_file.h"
#include "maker/picture_scaling.h"
#include "puzzle/game_state.h"
#include "puzzle/grid_text.h"
#include "puzzle/puzzle_file.h"
#include "tools/cli_commands.h"
#include "tools/cli_error.h"
#include "tools/cli_options.h"
#include "tools/output_file.h"
#include "tools/picture_output.h"

namespace {

// The longer side of a puzzle when the command names neither: a common size that still shows
// a picture's shape.
constexpr std::int32_t defaultLongerSide = 30;
// The repair's time when --max-seconds does not set it.
constexpr double defaultRepairSeconds = 60;

// A whole number from `low` to `high`, with nothing else around it.
std::int32_t wholeNumber(const std::string& option, const std::string& text, std::int32_t low,
                         std::int32_t high) {
    const bool digits = !text.empty() && text.size() <= 5 &&
                        text.find_first_not_of("0123456789") == std::string::npos;
    const long value = digits ? std::stol(text) : -1;
    if (value < low || value > high) {
        throw CliError(option + " needs a whole number from " + std::to_string(low) + " to " +
                       std::to_string(high) + ", not '" + text + "'");
    }
    return static_cast<std::int32_t>(value);
}

double seconds(const std::string& text) {
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !(value > 0) || value > 1e6) {
        throw CliError("--max-seconds needs a number of seconds above 0, not '" + text + "'");
    }
    return value;
}

// The repair's changed cells, from the middle of those where the answers differ: a change
// there disturbs the picture's outline least often.
std::size_t middleCell(std::size_t count) {
    return count / 2;
}

// The picture as grid text: '#' for every filled cell of a black-and-white picture, the
// colour's hex digit in a colour one.
void writeGridText(const GridText& grid, const std::string& out, bool colorMode) {
    putGridOnBoard(grid);
    gameState.colorMode = colorMode;
    replaceOutputBytes(out, boardGridText());
}

}  // namespace

int importCommand(const CliArguments& arguments) {
    const ParsedArguments parsed = parseArguments(arguments, {{"--width", true},
                                                              {"--height", true},
                                                              {"--colors", true},
                                                              {"--unique", false},
                                                              {"--max-seconds", true}});
    if (parsed.operands.size() != 2) {
        throw UsageError();
    }
    const std::string& in = parsed.operands[0];
    const std::string& out = parsed.operands[1];
    std::int32_t width =
        parsed.has("--width") ? wholeNumber("--width", parsed.value("--width"), 1, 4096) : 0;
    std::int32_t height =
        parsed.has("--height") ? wholeNumber("--height", parsed.value("--height"), 1, 4096) : 0;
    const std::int32_t colors =
        parsed.has("--colors") ? wholeNumber("--colors", parsed.value("--colors"), 1, 15) : 0;
    RgbaPicture picture;
    try {
        picture = readPictureFile(in);
    } catch (const PictureError& error) {
        throw CliError(error.what());
    }
    puzzleSizeOf(picture, width, height, defaultLongerSide);
    if (!isAcceptedPuzzleSize(height, width)) {
        throw CliError(std::to_string(width) + " x " + std::to_string(height) +
                       " cells is larger than a puzzle may be");
    }
    const std::vector<CellColor> averaged = averageCells(picture, width, height);
    GridText grid;
    grid.width = width;
    grid.height = height;
    grid.cells = colors > 0 ? paletteCells(averaged, colors) : blackAndWhiteCells(averaged);
    bool colorMode = false;
    for (const Cell& cell : grid.cells) {
        colorMode = colorMode || (cell.state == CellState::Filled && cell.color != 0);
    }
    if (parsed.has("--unique")) {
        RepairRules rules;
        rules.maxChanges = width * height;
        rules.maxSeconds = parsed.has("--max-seconds") ? seconds(parsed.value("--max-seconds"))
                                                       : defaultRepairSeconds;
        rules.choose = middleCell;
        RepairOutcome repaired = repairToOneAnswer(grid.cells, width, height, colorMode, rules);
        if (repaired.verdict != Verdict::Unique) {
            throw CliError("no single answer within the time limit (" +
                           std::to_string(repaired.changed) + " cells changed); " + out +
                           " is not written");
        }
        grid.cells = std::move(repaired.picture);
        std::cout << "changed: " << repaired.changed << '\n';
        std::cout << "stars: " << gradePuzzle(repaired.clues).stars << '\n';
    }
    if (isGridTextName(out)) {
        writeGridText(grid, out, colorMode);
    } else {
        writePictureClues(grid, out);
    }
    return 0;
}
