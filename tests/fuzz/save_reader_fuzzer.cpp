// The save reader on any bytes: it takes them or throws SaveFormatError, and whatever it takes is
// written and read back to the same record, under the same key, in a text the bound allows.
#include <cstddef>
#include <cstdint>
#include <string>

#include "library/puzzle_key.h"
#include "library/save_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// Compares the clues run by run, in order. Each count is checked before its loop, so the indexes
// taken from a are valid in b too: a line of runs 2 and 1 against a line of run 3 differs at the
// size check, 2 against 1.
bool sameRuns(const PuzzleClues& a, const PuzzleClues& b) {
    if (a.lines.size() != b.lines.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.lines.size(); ++i) {
        if (a.lines[i].size() != b.lines[i].size()) {
            return false;
        }
        for (std::size_t r = 0; r < a.lines[i].size(); ++r) {
            if (a.lines[i][r].length != b.lines[i][r].length ||
                a.lines[i][r].color != b.lines[i][r].color) {
                return false;
            }
        }
    }
    return true;
}

// The cell counts are compared apart from the sizes, because the loop indexes both vectors by a's
// count.
bool sameBoard(const GridText& a, const GridText& b) {
    if (a.width != b.width || a.height != b.height || a.cells.size() != b.cells.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.cells.size(); ++i) {
        if (a.cells[i].state != b.cells[i].state || a.cells[i].color != b.cells[i].color) {
            return false;
        }
    }
    return true;
}

bool sameRecord(const PuzzleSave& a, const PuzzleSave& b) {
    return a.origin == b.origin && a.milliseconds == b.milliseconds && a.solved == b.solved &&
           a.bestMilliseconds == b.bestMilliseconds && a.clues.width == b.clues.width &&
           a.clues.height == b.clues.height && a.clues.colorMode == b.clues.colorMode &&
           sameRuns(a.clues, b.clues) && sameBoard(a.board, b.board);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    PuzzleSave save;
    try {
        save = parseSaveText(text);
    } catch (const SaveFormatError&) {
        // Only SaveFormatError counts as a refusal; another exception type leaves the harness
        // uncaught and ends the run as a crash.
        return 0;
    }
    require(save.board.width == save.clues.width && save.board.height == save.clues.height,
            "the board read is of the clues' size");
    // The cast comes before the multiplication, so the product is worked out in size_t and not in
    // int.
    require(
        save.board.cells.size() == static_cast<std::size_t>(save.clues.width) * save.clues.height,
        "the board read has a cell for each of the clues' cells");
    const std::string written = saveText(save);
    require(static_cast<std::int64_t>(written.size()) <= maxSaveBytes,
            "a save written is within maxSaveBytes");
    PuzzleSave back;
    try {
        back = parseSaveText(written);
    } catch (const SaveFormatError&) {
        // The first parse may refuse its input, but here the text is the writer's own, so a
        // refusal aborts.
        invariantBroken("a save written from a read one reads");
    }
    require(sameRecord(back, save), "a save written from a read one reads as the same record");
    // The clues already matched in sizes, colour mode and runs, so a differing key would come from
    // something sameRecord does not compare.
    require(puzzleKeyOf(back.clues) == puzzleKeyOf(save.clues), "the key stays");
    // Compared with the first written text, not the input, which may be laid out differently from
    // what saveText gives.
    require(saveText(back) == written, "written again, it is the same text");
    return 0;
}
