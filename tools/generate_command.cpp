// grilo-cli generate [--color] [--seed N] [--unique]: the game's Generate action, repeatable
// with a seed, or repeated until the puzzle has one answer.
#include <cstdint>
#include <iostream>
#include <optional>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/generator.h"
#include "puzzle/picture_clues.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/tick_count.h"
#include "solver/complete/complete_solver.h"
#include "tools/cli_commands.h"
#include "tools/cli_error.h"
#include "tools/cli_options.h"
#include "tools/output_file.h"

namespace {

// The seed of --seed; a CliError when it is not one.
std::uint32_t seedArgument(const std::string& text) {
    if (const std::optional<std::uint32_t> seed = parseSeed(text)) {
        return *seed;
    }
    throw CliError("--seed needs a whole number from 0 to 4294967295, not '" + text + "'");
}

// Tries before --unique gives up; the game's puzzles have one answer about nine times in ten.
constexpr std::int32_t maxUniqueTries = 1000;

bool pictureHasOneAnswer() {
    const CompletePuzzle puzzle = completePuzzleFromClues(
        clueTableOfPicture(gameState.board, gameState.width, gameState.height, gameState.colorMode),
        gameState.width, gameState.height, gameState.colorMode);
    return solveComplete(puzzle, {}).verdict == Verdict::Unique;
}

// Paints pictures until one has a single answer; try k (from 0) is seeded with first + k.
// Gives the number of tries.
std::int32_t paintUniquePicture(std::uint32_t first) {
    for (std::int32_t tries = 1; tries <= maxUniqueTries; ++tries) {
        const std::uint32_t seed = first + static_cast<std::uint32_t>(tries - 1);
        setTickSource([seed] { return seed; });
        paintRandomPicture();
        if (pictureHasOneAnswer()) {
            return tries;
        }
    }
    throw CliError("no puzzle with one answer in " + std::to_string(maxUniqueTries) + " tries");
}

}  // namespace

int generateCommand(const CliArguments& arguments) {
    const ParsedArguments parsed =
        parseArguments(arguments, {{"--color", false}, {"--unique", false}, {"--seed", true}});
    if (!parsed.operands.empty()) {
        throw UsageError();
    }
    const bool color = parsed.has("--color");
    const bool unique = parsed.has("--unique");
    if (parsed.has("--seed")) {
        const std::uint32_t seed = seedArgument(parsed.value("--seed"));
        setTickSource([seed] { return seed; });
    }
    setupDefaultBoard();
    gameState.colorMode = color;
    // The game's generatePuzzle plays on after a failed write; here the failure must be
    // reported, so the picture is written here, through the same replaceFile.
    std::int32_t tries = 0;
    if (unique) {
        tries = paintUniquePicture(tickCount());
    } else {
        paintRandomPicture();
    }
    const std::string name = generatedPuzzleName();
    replaceOutputFile(name, writePuzzleFile);
    std::cout << name << '\n';
    if (unique) {
        std::cout << "tries: " << tries << '\n';
    }
    return 0;
}
