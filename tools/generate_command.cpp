// grilo-cli generate [--color] [--seed N]: the game's Generate action, repeatable with a seed.
#include <charconv>
#include <cstdint>
#include <iostream>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/generator.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/tick_count.h"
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

}  // namespace

int generateCommand(const CliArguments& arguments) {
    bool color = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--color") {
            color = true;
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
    paintRandomPicture();
    const std::string name = generatedPuzzleName();
    replaceFile(name, writePuzzleFile);
    std::cout << name << '\n';
    return 0;
}
