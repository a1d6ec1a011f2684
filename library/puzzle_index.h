// The game's own puzzles: the index of puzzles/ and the grid-text pictures it names.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "puzzle/puzzle_clues.h"

// One line of puzzles/index.txt: FILE<TAB>TITLE<TAB>WIDTHxHEIGHT<TAB>STARS.
struct LibraryEntry {
    std::string file;        // relative to the puzzles folder, folders split by '/'
    std::string collection;  // the folder of file ("animals" for "animals/cat.txt")
    std::string title;       // UTF-8, as the index spells it
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::int32_t stars = 0;  // 1 to 5
};

// The index's name inside the puzzles folder.
inline constexpr char puzzleIndexName[] = "index.txt";

// The entries of an index text, in its order. Blank lines and lines starting with '#' are
// skipped; a line may end in "\r\n". Throws PuzzleFormatError naming the line ("line N: why")
// when a line has other than four fields, an empty file or title, a file that leaves the folder
// (absolute, "..", '\\') or lies in no collection folder, a size that is not WIDTHxHEIGHT of
// an accepted puzzle size, or stars outside 1 to 5.
std::vector<LibraryEntry> readPuzzleIndex(const std::string& text);

// readPuzzleIndex on puzzlesFolder's index.txt (read through readFileBytes). Throws
// PuzzleFormatError naming the file when it cannot be read or does not read.
std::vector<LibraryEntry> readPuzzleIndexFile(const std::string& puzzlesFolder);

// An entry's picture: each cell's palette index, -1 for a blank cell.
struct LibraryPicture {
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool colorMode = false;           // some cell has a palette index besides 0
    std::vector<std::int32_t> cells;  // row-major, -1 blank, else palette index
};

// Reads the grid text puzzlesFolder/entry.file (through readFileBytes). Throws PuzzleFormatError
// naming the file when it cannot be read, is no grid text of filled and blank cells ('?' is
// refused), or its size is not the entry's.
LibraryPicture readLibraryPicture(const std::string& puzzlesFolder, const LibraryEntry& entry);

// The puzzle of the picture, titled.
PuzzleClues libraryPuzzleClues(const LibraryPicture& picture, const std::string& title);
