// The format table and the reading and writing that go through it.
#include "puzzle/puzzle_formats.h"

#include <algorithm>
#include <cctype>

#include "puzzle/file_bytes.h"
#include "puzzle/format_codecs.h"
#include "puzzle/puzzle_file.h"

namespace {

// Every format: extension, ours, holds colour, reader, writer.
const PuzzleFormat formats[] = {
    {".pzl", true, false, readPzlPuzzle, writePzlPuzzle},
    {".cpzl", true, true, readPzlPuzzle, writeCpzlPuzzle},
    {".non", false, false, readNonPuzzle, writeNonPuzzle},
    {".xml", false, true, readXmlPuzzle, writeXmlPuzzle},
};

// True when the name ends in the ending, upper or lower case alike.
bool endsWithNoCase(const std::string& name, const std::string& ending) {
    return name.size() >= ending.size() &&
           std::equal(ending.begin(), ending.end(), name.end() - ending.size(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

const PuzzleFormat* findPuzzleFormat(const std::string& name) {
    for (const PuzzleFormat& format : formats) {
        if (endsWithNoCase(name, format.extension)) {
            return &format;
        }
    }
    return nullptr;
}

std::string puzzleExtensions() {
    std::string known;
    for (const PuzzleFormat& format : formats) {
        known += known.empty() ? "" : ", ";
        known += format.extension;
    }
    return known;
}

const PuzzleFormat& puzzleFormatOf(const std::string& name) {
    if (const PuzzleFormat* format = findPuzzleFormat(name)) {
        return *format;
    }
    // Any other name is ours, as it always was: colour by the name rule, else black-and-white.
    return formats[isColorPuzzleName(name) ? 1 : 0];
}

std::string readPuzzleBytes(const std::string& name) {
    std::string bytes;
    const auto maxBytes = static_cast<std::int64_t>(maxPuzzleFileBytes);
    const FileRead result = readFileBytes(name, bytes, maxBytes);
    if (result != FileRead::Read) {
        throw PuzzleFormatError(fileReadProblem(result, maxBytes));
    }
    return bytes;
}

PuzzleClues readAnyPuzzle(const std::string& name) {
    const PuzzleClues clues = puzzleFormatOf(name).read(name);
    checkPuzzleClues(clues);
    return clues;
}

std::string puzzleFileBytes(const std::string& name, const PuzzleClues& clues) {
    const PuzzleFormat& format = puzzleFormatOf(name);
    checkPuzzleClues(clues);
    if (clues.colorMode && !format.holdsColor) {
        throw PuzzleFormatError(std::string("a colour puzzle cannot be written as ") +
                                format.extension + " (black-and-white only)");
    }
    return format.write(clues);
}
