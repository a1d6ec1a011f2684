// Reading puzzles/index.txt and the grid-text pictures it names.
#include "library/puzzle_index.h"

#include <cstddef>
#include <sstream>

#include "puzzle/file_bytes.h"
#include "puzzle/grid_text.h"
#include "puzzle/puzzle_file.h"

namespace {

// The four TAB-separated fields of a line (more or fewer when the line has them).
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        // An empty field still counts: "a\t\tb" gives "a", "" and "b", so entryOfFields can tell
        // an empty title from a missing field.
        const std::size_t tab = line.find('\t', start);
        // At the last field tab is npos, and npos - start is still more than what remains, so
        // substr takes the rest of the line. When the line ends in a tab, start equals its size,
        // which substr allows, and the last field is "".
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

// A whole number of 1 to 4 decimal digits (nothing else), else -1.
std::int32_t smallNumber(const std::string& text) {
    // Four digits at most keep value at 9999 or below, so the sum below cannot overflow. Leading
    // zeros pass: "0015" is 15.
    if (text.empty() || text.size() > 4) {
        return -1;
    }
    std::int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return -1;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// The folder of a file path that stays inside the puzzles folder, or "" when it does not or
// has no folder.
std::string collectionOfFile(const std::string& file) {
    // front() needs a non-empty name; entryOfFields refuses an empty one before it calls this.
    if (file.front() == '/' || file.find('\\') != std::string::npos) {
        return "";
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = file.find('/', start);
        const std::string part = file.substr(start, slash - start);
        // An empty part comes from a doubled slash or one at the end, so "animals//cat.txt" and
        // "animals/" are refused along with "../cat.txt".
        if (part.empty() || part == "." || part == "..") {
            return "";
        }
        if (slash == std::string::npos) {
            break;
        }
        start = slash + 1;
    }
    const std::size_t last = file.rfind('/');
    // "animals/cat.txt" gives "animals" and "a/b/c.txt" gives "a/b". A bare "cat.txt" has no slash
    // and gives "", which the caller takes as a refusal.
    return last == std::string::npos ? "" : file.substr(0, last);
}

// The entry of one line's fields; a PuzzleFormatError saying what is wrong with them.
LibraryEntry entryOfFields(const std::vector<std::string>& fields) {
    if (fields.size() != 4) {
        throw PuzzleFormatError("it has " + std::to_string(fields.size()) +
                                " fields, not 4 (file, title, size, stars)");
    }
    LibraryEntry entry;
    entry.file = fields[0];
    entry.title = fields[1];
    // This must come before collectionOfFile, which looks at the first character of the name.
    if (entry.file.empty()) {
        throw PuzzleFormatError("its file is empty");
    }
    entry.collection = collectionOfFile(entry.file);
    if (entry.collection.empty()) {
        throw PuzzleFormatError("its file '" + entry.file +
                                "' is not in a collection folder inside the puzzles folder");
    }
    if (entry.title.empty()) {
        throw PuzzleFormatError("its title is empty");
    }
    const std::string& size = fields[2];
    const std::size_t x = size.find('x');
    // "15x10" splits at index 2 into 15 and 10. Only the first 'x' splits, so "15x10x2" leaves
    // "10x2" for the height, which smallNumber turns into -1. Without an 'x' both sides are -1,
    // and the test below refuses them.
    entry.width = x == std::string::npos ? -1 : smallNumber(size.substr(0, x));
    entry.height = x == std::string::npos ? -1 : smallNumber(size.substr(x + 1));
    // The sides are known to be positive before isAcceptedPuzzleSize sees them. It takes the
    // height first, the other way round from the index's WIDTHxHEIGHT.
    if (entry.width < 1 || entry.height < 1 || !isAcceptedPuzzleSize(entry.height, entry.width)) {
        throw PuzzleFormatError("its size '" + size + "' is not WIDTHxHEIGHT of a puzzle");
    }
    // Text that is no number comes back as -1 and falls to the same range test as 0 or 6.
    entry.stars = smallNumber(fields[3]);
    if (entry.stars < 1 || entry.stars > 5) {
        throw PuzzleFormatError("its stars '" + fields[3] + "' are not 1 to 5");
    }
    return entry;
}

// The file's bytes, or a PuzzleFormatError "cannot read NAME: why".
std::string fileText(const std::string& name, std::int64_t maxBytes) {
    std::string bytes;
    const FileRead result = readFileBytes(name, bytes, maxBytes);
    if (result != FileRead::Read) {
        const std::string problem = fileReadProblem(result, maxBytes);
        // The reason is added only when fileReadProblem has one, so the message never ends in a
        // bare colon.
        throw PuzzleFormatError("cannot read " + name + (problem.empty() ? "" : ": " + problem));
    }
    return bytes;
}

// Far more than an index of every puzzle the game could ship.
constexpr std::int64_t maxIndexBytes = 1 << 20;

}  // namespace

std::vector<LibraryEntry> readPuzzleIndex(const std::string& text) {
    std::vector<LibraryEntry> entries;
    std::istringstream lines(text);
    std::string line;
    // The number goes up for skipped lines too, so an error names the line as an editor shows it,
    // counted from 1.
    for (std::int32_t number = 1; std::getline(lines, line); ++number) {
        // getline removes only the '\n'. A '\r' left here would become part of the stars field and
        // make smallNumber refuse it.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        // Only a line with no characters at all is blank. One of spaces goes on to entryOfFields
        // and is refused for having one field.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        // entryOfFields does not know where its fields came from, so the line number is put in
        // front here. One bad line ends the reading, and the entries gathered so far are dropped
        // with it.
        try {
            entries.push_back(entryOfFields(fieldsOf(line)));
        } catch (const PuzzleFormatError& error) {
            throw PuzzleFormatError("line " + std::to_string(number) + ": " + error.what());
        }
    }
    return entries;
}

std::vector<LibraryEntry> readPuzzleIndexFile(const std::string& puzzlesFolder) {
    const std::string name = puzzlesFolder + "/" + puzzleIndexName;
    // This stays outside the try because fileText's messages already hold the name. Inside it, the
    // name would appear twice.
    const std::string text = fileText(name, maxIndexBytes);
    try {
        return readPuzzleIndex(text);
    } catch (const PuzzleFormatError& error) {
        throw PuzzleFormatError(name + ": " + error.what());
    }
}

LibraryPicture readLibraryPicture(const std::string& puzzlesFolder, const LibraryEntry& entry) {
    // The file name is joined as it stands. The check that it stays inside the folder is made when
    // the index is read, so an entry built another way has not had it.
    const std::string name = puzzlesFolder + "/" + entry.file;
    const std::string text = fileText(name, maxGridFileBytes);
    GridText grid;
    try {
        grid = parseGridText(text);
    } catch (const GridTextError& error) {
        throw PuzzleFormatError(name + ": " + error.what());
    }
    // The index's size is what a reader of the entries knows before the picture is opened, so a
    // picture of another size is refused rather than taken at its own.
    if (grid.width != entry.width || grid.height != entry.height) {
        throw PuzzleFormatError(name + ": it is " + std::to_string(grid.width) + " x " +
                                std::to_string(grid.height) + ", the index says " +
                                std::to_string(entry.width) + " x " + std::to_string(entry.height));
    }
    LibraryPicture picture;
    picture.width = grid.width;
    picture.height = grid.height;
    picture.cells.reserve(grid.cells.size());
    for (std::size_t i = 0; i < grid.cells.size(); ++i) {
        const Cell& cell = grid.cells[i];
        if (cell.state == CellState::Unknown) {
            const std::size_t width = static_cast<std::size_t>(grid.width);
            throw PuzzleFormatError(name + ": line " + std::to_string(i / width + 1) + ", column " +
                                    std::to_string(i % width + 1) +
                                    ": '?' is no cell of a picture");
        }
        // Unknown cells have already thrown, so what is not Filled here is stored as blank.
        picture.cells.push_back(cell.state == CellState::Filled ? cell.color : -1);
        // One filled cell of another palette index is enough to make it a colour picture. A
        // picture filled only with index 0 stays black-and-white.
        if (cell.state == CellState::Filled && cell.color != 0) {
            picture.colorMode = true;
        }
    }
    return picture;
}

PuzzleClues libraryPuzzleClues(const LibraryPicture& picture, const std::string& title) {
    // cluesOfPicture takes the height before the width; both are int32_t, so swapping them would
    // still compile.
    PuzzleClues clues =
        cluesOfPicture(picture.height, picture.width, picture.cells, picture.colorMode);
    clues.title = title;
    return clues;
}
