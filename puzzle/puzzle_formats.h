// The one table of puzzle file formats, chosen by the file name's extension, for the game and
// the tool alike.
#pragma once

#include <cstdint>
#include <string>

#include "puzzle/puzzle_clues.h"

// Largest puzzle file, in bytes, that the formats read: far above any real puzzle of
// maxPuzzleCells cells, and a bound on the memory a hostile file can claim.
constexpr std::uintmax_t maxPuzzleFileBytes = 64u << 20;

// One format. The reader takes a whole file's bytes, touches nothing else (so any thread may
// call it) and throws PuzzleFormatError on a file it cannot take; the writer throws it on clues
// the format cannot hold and otherwise gives the file's bytes.
struct PuzzleFormat {
    const char* extension;     // with its dot, matched without regard to case
    bool ours;                 // the game's own, which its writer writes from a picture
    bool holdsColor;           // colour puzzles can be written in it
    std::int64_t maxBytes;     // the largest file read
    const char* unopenedText;  // why a file that cannot be opened is refused
    PuzzleClues (*read)(const std::string& bytes);
    std::string (*write)(const PuzzleClues& clues);
};

// The format for the name's extension, or null when there is none.
const PuzzleFormat* findPuzzleFormat(const std::string& name);

// The table's extensions, comma-separated, for messages.
std::string puzzleExtensions();

// The format for the name's extension; a name with none of the table's extensions is ours
// (.cpzl when isColorPuzzleName says colour, else .pzl).
const PuzzleFormat& puzzleFormatOf(const std::string& name);

// The named file's bytes, read with readFileBytes; throws PuzzleFormatError saying why when the
// file cannot be opened (the format's unopenedText) or read, is not a regular file, or holds
// more than the format's maxBytes (fileReadProblem).
std::string readPuzzleBytes(const std::string& name, const PuzzleFormat& format);

// The bytes read with the format's reader, and checked (checkPuzzleClues).
PuzzleClues readPuzzleText(const PuzzleFormat& format, const std::string& bytes);

// Reads the named puzzle with the reader of its format (puzzleFormatOf) and checks it. Touches
// no global state: any thread may read.
PuzzleClues readAnyPuzzle(const std::string& name);

// The bytes of the clues in the format of the name's extension, after checkPuzzleClues.
std::string puzzleFileBytes(const std::string& name, const PuzzleClues& clues);
