// grilo-cli generate [--color] [--seed N] [--unique]: the game's Generate action, repeatable
// with a seed, or repeated until the puzzle has one answer.
#include <charconv>
#include <cstdint>
#include <iostream>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/generator.h"
#include "puzzle/picture_clues.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/tick_count.h"
#include "solver/complete/complete_solver.h"
#include "tools/cli_commands.h"
#include "tools/cli_error.h"
#include "tools/replace_file.h"

namespace {

// A seed in decimal, 0 to 2^32 - 1, with nothing else around it.
std::uint32_t parseSeed(const std::string& text) {
    std::uint32_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, failure] = std::from_chars(text.data(), end, seed);
    if (text.empty() || failure != std::errc{} || stop != end) {
        throw CliError("--seed needs a whole number from 0 to 4294967295, not '" + text + "'");
    }
    return seed;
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
    bool color = false;
    bool unique = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--color") {
            color = true;
        } else if (arguments[i] == "--unique") {
            unique = true;
        } else if (arguments[i] == "--seed" && i + 1 < arguments.size()) {
            const std::uint32_t seed = parseSeed(arguments[++i]);
            setTickSource([seed] { return seed; });
        } else {
            throw UsageError();
        }
    }
    setupDefaultBoard();
    gameState.colorMode = color;
    // The game's generatePuzzle plays on after a failed write; here the failure must be
    // reported, so the picture is written through a temporary file instead of straight to its
    // name.
    std::int32_t tries = 0;
    if (unique) {
        tries = paintUniquePicture(tickCount());
    } else {
        paintRandomPicture();
    }
    const std::string name = generatedPuzzleName();
    replaceFile(name, writePuzzleFile);
    std::cout << name << '\n';
    if (unique) {
        std::cout << "tries: " << tries << '\n';
    }
    return 0;
}
