// The puzzle index reader on any bytes: it takes them or throws PuzzleFormatError naming a line
// of the text; every entry it takes keeps the index's rules, and the entries written back as
// index lines read as the same entries.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "library/puzzle_index.h"
#include "puzzle/puzzle_file.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// The number of lines of the text, the last one counted when it has no line end.
std::size_t lineCount(const std::string& text) {
    std::size_t lines = 0;
    for (const char c : text) {
        lines += c == '\n' ? 1 : 0;
    }
    return lines + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

// The line of the index that stands for the entry.
std::string indexLine(const LibraryEntry& entry) {
    return entry.file + "\t" + entry.title + "\t" + std::to_string(entry.width) + "x" +
           std::to_string(entry.height) + "\t" + std::to_string(entry.stars) + "\n";
}

void checkEntry(const LibraryEntry& entry) {
    require(!entry.file.empty() && entry.file.front() != '/', "a file is relative");
    require(entry.file.find('\\') == std::string::npos, "a file has no backslash");
    require(("/" + entry.file + "/").find("/../") == std::string::npos &&
                ("/" + entry.file + "/").find("/./") == std::string::npos &&
                entry.file.find("//") == std::string::npos,
            "a file stays in the puzzles folder");
    require(!entry.collection.empty() &&
                entry.file.compare(0, entry.collection.size() + 1, entry.collection + "/") == 0 &&
                entry.file.find('/', entry.collection.size() + 1) == std::string::npos,
            "the collection is the file's folder");
    require(!entry.title.empty(), "a title is there");
    require(
        entry.width >= 1 && entry.height >= 1 && isAcceptedPuzzleSize(entry.height, entry.width),
        "the size is a puzzle's");
    require(entry.stars >= 1 && entry.stars <= 5, "the stars are 1 to 5");
}

bool sameEntries(const std::vector<LibraryEntry>& a, const std::vector<LibraryEntry>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].file != b[i].file || a[i].collection != b[i].collection ||
            a[i].title != b[i].title || a[i].width != b[i].width || a[i].height != b[i].height ||
            a[i].stars != b[i].stars) {
            return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<LibraryEntry> entries;
    try {
        entries = readPuzzleIndex(text);
    } catch (const PuzzleFormatError& error) {
        const std::string what = error.what();
        require(what.compare(0, 5, "line ") == 0, "a refusal names its line");
        const std::size_t line = std::stoul(what.substr(5));
        require(line >= 1 && line <= lineCount(text), "the line named is one of the text's");
        return 0;
    }
    std::string written;
    for (const LibraryEntry& entry : entries) {
        checkEntry(entry);
        written += indexLine(entry);
    }
    std::vector<LibraryEntry> back;
    try {
        back = readPuzzleIndex(written);
    } catch (const PuzzleFormatError&) {
        invariantBroken("the entries written as index lines read");
    }
    require(sameEntries(back, entries), "the entries written as index lines read the same");
    return 0;
}
