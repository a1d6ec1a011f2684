// Every puzzle a reader accepts, written by every format that can hold it and read back: the
// file is accepted, with the puzzle's size and runs, and writing it again gives the same bytes.
#include <cstddef>
#include <cstdint>
#include <new>
#include <string>
#include <vector>

#include "puzzle/grid_text.h"
#include "puzzle/puzzle_clues.h"
#include "puzzle/puzzle_formats.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// The readers: the table's formats by extension, then grid text as a picture's clues.
const char* const extensions[] = {".pzl", ".cpzl", ".non", ".xml"};
constexpr std::size_t readerCount = 5;

// The bytes read as a file of the format, as readAnyPuzzle reads one, from memory.
PuzzleClues readAs(const PuzzleFormat& format, const std::string& bytes) {
    return readPuzzleText(format, bytes);
}

// The puzzle the input stands for, or false when its reader refuses it.
bool readInput(std::size_t reader, bool colorPicture, const std::string& bytes,
               PuzzleClues& clues) {
    try {
        if (reader < readerCount - 1) {
            clues = readAs(*findPuzzleFormat(extensions[reader]), bytes);
            return true;
        }
        const GridText grid = parseGridText(bytes);
        std::vector<std::int32_t> picture;
        for (const Cell& cell : grid.cells) {
            picture.push_back(cell.state == CellState::Filled ? cell.color : -1);
        }
        clues = cluesOfPicture(grid.height, grid.width, picture, colorPicture);
        return true;
    } catch (const PuzzleFormatError&) {
    } catch (const GridTextError&) {
    } catch (const std::bad_alloc&) {
    }
    return false;
}

// True when some line has a run.
bool anyRun(const PuzzleClues& clues) {
    for (const RunLine& line : clues.lines) {
        if (!line.empty()) {
            return true;
        }
    }
    return false;
}

// True when both have the same runs, colours included.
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

// The length of the UTF-8 sequence at text[i] of a character XML 1.0 allows, or 0.
std::size_t xmlCharacterAt(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        return lead >= 0x20 || lead == '\t' || lead == '\n' || lead == '\r' ? 1 : 0;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || i + length > text.size()) {
        return 0;
    }
    std::uint32_t code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool allowed = code >= least[length] && code <= 0x10FFFF &&
                         !(code >= 0xD800 && code <= 0xDFFF) && code != 0xFFFE && code != 0xFFFF;
    return allowed ? length : 0;
}

// True when the text is UTF-8 of characters that XML 1.0 allows, as other XML tools demand.
bool isXmlText(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = xmlCharacterAt(text, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

// The puzzle through one format: refused only when it is colour and the format cannot hold
// colour; otherwise read back as the same puzzle, and stable once written twice.
void roundTrip(const PuzzleClues& clues, const PuzzleFormat& format) {
    const std::string name = scratchFile(format.extension);
    std::string bytes;
    try {
        bytes = puzzleFileBytes(name, clues);
    } catch (const PuzzleFormatError&) {
        require(clues.colorMode && !format.holdsColor,
                "a writer refuses only colour where it holds none");
        return;
    }
    require(!clues.colorMode || format.holdsColor, "no writer takes colour it cannot hold");
    if (std::string(format.extension) == ".xml") {
        require(isXmlText(bytes), "the .xml written is UTF-8 of XML characters only");
    }
    const auto readBack = [&](const std::string& written) {
        try {
            return readAs(format, written);
        } catch (const PuzzleFormatError&) {
            invariantBroken("a written file reads back");
        }
    };
    const PuzzleClues back = readBack(bytes);
    require(back.width == clues.width && back.height == clues.height,
            "the sizes read back are the ones written");
    // .cpzl is read as colour; .xml keeps colour wherever a run shows it.
    const bool colorBack = std::string(format.extension) == ".cpzl" ||
                           (format.holdsColor && clues.colorMode && anyRun(clues));
    require(back.colorMode == colorBack, "the colour mode read back is the one written");
    require(sameRuns(back, clues), "the runs read back are the ones written, colours included");

    // What a reader makes of a written file (trimmed titles, say) is written as it was read.
    const std::string again = puzzleFileBytes(name, back);
    require(puzzleFileBytes(name, readBack(again)) == again,
            "a file written from a read-back puzzle is written the same again");
}

}  // namespace

// The first byte picks the reader (and, for grid text, colour when the picture has it); the
// rest is the file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::size_t reader = data[0] % readerCount;
    const bool colorPicture = (data[0] / readerCount) % 2 != 0;
    PuzzleClues clues;
    if (!readInput(reader, colorPicture,
                   std::string(reinterpret_cast<const char*>(data + 1), size - 1), clues)) {
        return 0;
    }
    for (const char* extension : extensions) {
        roundTrip(clues, *findPuzzleFormat(extension));
    }
    return 0;
}
