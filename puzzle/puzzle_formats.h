// The one table of puzzle file formats, chosen by the file name's extension, for the game and
// the tool alike.
#pragma once

#include <cstdint>
#include <string>

#include "puzzle/puzzle_clues.h"

// Largest puzzle file, in bytes, that the formats read: far above any real puzzle of
// maxPuzzleCells cells, and a bound on the memory a hostile file can claim.
constexpr std::uintmax_t maxPuzzleFileBytes = 64u << 20;

// One format. The reader throws PuzzleFormatError on a file it cannot take; the writer throws
// it on clues the format cannot hold and otherwise gives the file's bytes.
struct PuzzleFormat {
    const char* extension;  // with its dot, matched without regard to case
    bool ours;              // the game's own, which its writer writes from a picture
    bool holdsColor;        // colour puzzles can be written in it
    PuzzleClues (*read)(const std::string& name);
    std::string (*write)(const PuzzleClues& clues);
};

// The format for the name's extension, or null when there is none.
const PuzzleFormat* findPuzzleFormat(const std::string& name);

// The table's extensions, comma-separated, for messages.
std::string puzzleExtensions();

// The format for the name's extension; a name with none of the table's extensions is ours
// (.cpzl when isColorPuzzleName says colour, else .pzl).
const PuzzleFormat& puzzleFormatOf(const std::string& name);

// The named file's bytes, read with readFileBytes; throws PuzzleFormatError saying why
// (fileReadProblem) when the file cannot be opened or read, is not a regular file, or holds
// more than maxPuzzleFileBytes.
std::string readPuzzleBytes(const std::string& name);

// Reads the named puzzle with its format's reader and checks it (checkPuzzleClues).
PuzzleClues readAnyPuzzle(const std::string& name);

// The bytes of the clues in the format of the name's extension, after checkPuzzleClues.
std::string puzzleFileBytes(const std::string& name, const PuzzleClues& clues);
