// The format table and the reading and writing that go through it.
#include "puzzle/puzzle_formats.h"

#include <algorithm>
#include <cctype>

#include "puzzle/file_bytes.h"
#include "puzzle/format_codecs.h"
#include "puzzle/puzzle_file.h"

namespace {

// Our own format names both of its causes in one text for a file it cannot open.
const char* const oursUnopened = "it cannot be opened, or its sizes are out of range";
const char* const unopened = "it cannot be opened or read";
const auto anyMaxBytes = static_cast<std::int64_t>(maxPuzzleFileBytes);

// Every format: extension, ours, holds colour, largest file, unopened text, reader, writer.
const PuzzleFormat formats[] = {
    {".pzl", true, false, maxPzlFileBytes, oursUnopened, parsePzlText, writePzlPuzzle},
    {".cpzl", true, true, maxPzlFileBytes, oursUnopened, parseCpzlText, writeCpzlPuzzle},
    {".non", false, false, anyMaxBytes, unopened, parseNonText, writeNonPuzzle},
    {".xml", false, true, anyMaxBytes, unopened, parseXmlText, writeXmlPuzzle},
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
    // Any other name is ours: colour by the name rule, else black-and-white.
    return formats[isColorPuzzleName(name) ? 1 : 0];
}

std::string readPuzzleBytes(const std::string& name, const PuzzleFormat& format) {
    std::string bytes;
    const FileRead result = readFileBytes(name, bytes, format.maxBytes);
    if (result == FileRead::CannotOpen) {
        throw PuzzleFormatError(format.unopenedText);
    }
    if (result != FileRead::Read) {
        throw PuzzleFormatError(fileReadProblem(result, format.maxBytes));
    }
    return bytes;
}

PuzzleClues readPuzzleText(const PuzzleFormat& format, const std::string& bytes) {
    const PuzzleClues clues = format.read(bytes);
    checkPuzzleClues(clues);
    return clues;
}

PuzzleClues readAnyPuzzle(const std::string& name) {
    const PuzzleFormat& format = puzzleFormatOf(name);
    return readPuzzleText(format, readPuzzleBytes(name, format));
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
