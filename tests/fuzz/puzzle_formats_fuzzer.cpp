// Every format of the table on any bytes: a file either is refused with a message or gives
// clues that fit their lines, which our own format then carries to the very same game state.
#include <cstddef>
#include <cstdint>
#include <new>

#include "puzzle/game_state.h"
#include "puzzle/puzzle_clues.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_formats.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

const char* const extensions[] = {".non", ".xml", ".pzl", ".cpzl"};

}  // namespace

// The first byte picks the extension, the rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string name = scratchFile(extensions[data[0] % 4]);
    writeScratch(name, data + 1, size - 1);
    PuzzleClues clues;
    try {
        clues = readAnyPuzzle(name);
    } catch (const PuzzleFormatError&) {
        return 0;
    } catch (const std::bad_alloc&) {
        return 0;
    }
    require(isAcceptedPuzzleSize(clues.height, clues.width), "an accepted size was read");
    // Without rows or columns our own format's separator line stands where a clue line is
    // read, as the game's writer and reader have it: such puzzles are only read.
    if (clues.height == 0 || clues.width == 0) {
        return 0;
    }
    resetGame();
    installPuzzleClues(clues);
    const GameState installed = gameState;

    const std::string ours = scratchFile(clues.colorMode ? ".cpzl" : ".pzl");
    const std::string bytes = puzzleFileBytes(ours, clues);
    writeScratch(ours, reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    resetGame();
    require(readPuzzleFile(ours), "our own file of read clues reads back");
    require(samePuzzle(gameState, installed), "our own file gives the state the clues gave");
    return 0;
}
