// Our own format through the table: clues from a file's bytes, and the one writer of its text.
#include <new>
#include <sstream>

#include "puzzle/file_bytes.h"
#include "puzzle/format_codecs.h"
#include "puzzle/line_end.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/pzl_table.h"

namespace {

// One clue line as the game's writer writes it, its placeholder for a line without runs.
void writeLine(std::ostringstream& out, const RunLine& line, bool colorMode) {
    for (const Run& run : line) {
        out << run.length << ' ';
        if (colorMode) {
            out << run.color << ' ';
        }
    }
    if (line.empty()) {
        out << (colorMode ? "0 15" : "0 ");
    }
    out << puzzleLineEnd;
}

// The clues of the file's lines: the placeholder's length 0 is no run, and black-and-white runs
// have colour 0. A file whose sizes cannot both be read gives no lines, which the clues' check
// refuses as it refuses a file cut short; sizes out of range get the text of a file that cannot
// be opened.
PuzzleClues cluesOfFile(const std::string& bytes, bool colorMode) {
    const char* const unopenedOrOutOfRange = "it cannot be opened, or its sizes are out of range";
    try {
        const PzlTable table = readPzlTable(bytes, colorMode);
        if (!table.widthRead && table.heightRead && !isAcceptedPuzzleSize(table.height, 0)) {
            throw PuzzleFormatError(unopenedOrOutOfRange);
        }
        if (!table.widthRead) {
            throw PuzzleFormatError("the clues do not have one line per row and per column");
        }
        if (!table.accepted) {
            throw PuzzleFormatError(unopenedOrOutOfRange);
        }
        PuzzleClues clues;
        clues.height = table.height;
        clues.width = table.width;
        clues.colorMode = colorMode;
        clues.lines.reserve(table.clueTable.size());
        for (const ClueList& list : table.clueTable) {
            RunLine line;
            for (const Clue& clue : list) {
                if (clue.length > 0) {
                    line.push_back(Run{clue.length, colorMode ? clue.color : 0});
                }
            }
            clues.lines.push_back(std::move(line));
        }
        return clues;
    } catch (const std::bad_alloc&) {
        throw PuzzleFormatError(fileReadProblem(FileRead::NoMemory, maxPzlFileBytes));
    }
}

}  // namespace

std::string pzlFileText(const PuzzleClues& clues, bool colorMode, bool separatorWithoutRows) {
    std::ostringstream out;
    out << clues.height << puzzleLineEnd << clues.width << puzzleLineEnd;
    if (clues.height == 0 && separatorWithoutRows) {
        out << puzzleLineEnd;
    }
    const auto height = static_cast<std::size_t>(clues.height);
    for (std::size_t i = 0; i < clues.lines.size(); ++i) {
        writeLine(out, clues.lines[i], colorMode);
        if (i + 1 == height) {
            out << puzzleLineEnd;
        }
    }
    return out.str();
}

PuzzleClues parsePzlText(const std::string& bytes) {
    return cluesOfFile(bytes, false);
}

PuzzleClues parseCpzlText(const std::string& bytes) {
    return cluesOfFile(bytes, true);
}

std::string writePzlPuzzle(const PuzzleClues& clues) {
    return pzlFileText(clues, false, false);
}

std::string writeCpzlPuzzle(const PuzzleClues& clues) {
    return pzlFileText(clues, true, false);
}
