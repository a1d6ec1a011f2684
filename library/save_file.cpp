// The save text's writer and its reader, which takes only what the writer writes.
#include "library/save_file.h"

#include <charconv>
#include <limits>
#include <sstream>
#include <vector>

#include "puzzle/line_end.h"

namespace {

void writeRuns(std::ostringstream& out, const RunLine& line, bool colorMode) {
    // The loop below writes nothing for a line without runs, so "0" stands in for it and runsOf
    // reads it back as none. Other lines look like "3 1", or "3/0 1/2" in colour.
    if (line.empty()) {
        out << '0';
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
        out << (i > 0 ? " " : "") << line[i].length;
        if (colorMode) {
            out << '/' << line[i].color;
        }
    }
    out << puzzleLineEnd;
}

// The text's lines, each without its line end.
class SaveLines {
  public:
    explicit SaveLines(const std::string& text) {
        std::size_t start = 0;
        // A line end at the very end of the text starts no further line, so "a\nb\n" and "a\nb"
        // both give two lines. Empty lines in between are kept and counted, which keeps the line
        // numbers in messages right.
        while (start < text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos) {
                end = text.size();
            }
            std::string line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            lines_.push_back(std::move(line));
            start = end + 1;
        }
    }

    // The next line; throws when there is none.
    const std::string& next(const char* what) {
        // at_ counts the lines already taken, so the missing one is at_ + 1, counted from 1.
        if (at_ >= lines_.size()) {
            throw SaveFormatError("line " + std::to_string(at_ + 1) + ": missing " + what);
        }
        // The reference stays good for as long as this object lives, since lines_ does not change
        // after the constructor. at_ moves past the line, which makes it the 1-based number that
        // fail() reports.
        return lines_[at_++];
    }

    // The value of the next line, which must be "NAME VALUE" (or NAME alone for an empty value).
    std::string field(const std::string& name) {
        const std::string& line = next(name.c_str());
        // saveText writes "origin" with no space after it when there is no origin, so the name
        // alone is an empty value.
        if (line == name) {
            return {};
        }
        // The space is part of the comparison, so a longer name that merely starts with this one
        // does not match. The value after it is kept whole, with any spaces of its own.
        if (line.compare(0, name.size() + 1, name + " ") != 0) {
            fail("expected \"" + name + "\"");
        }
        return line.substr(name.size() + 1);
    }

    // The next line, which must be exactly this.
    void expect(const std::string& text) {
        if (next(text.c_str()) != text) {
            fail("expected \"" + text + "\"");
        }
    }

    [[noreturn]] void fail(const std::string& why) const {
        // at_ is the number of the line last taken by next(), so this must be called before
        // another line is taken.
        throw SaveFormatError("line " + std::to_string(at_) + ": " + why);
    }

    bool atEnd() const { return at_ >= lines_.size(); }

  private:
    std::vector<std::string> lines_;
    std::size_t at_ = 0;
};

// A whole decimal number of the text and nothing else, at most maximum.
template <typename Number>
Number numberOf(const std::string& text, Number maximum, const SaveLines& lines) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars skips no spaces and takes no '+', and it reports a number too large for the type
    // through ec. Stopping before the end means something follows the digits, as in "12a". The
    // test for a negative value matters for the signed types.
    if (text.empty() || result.ec != std::errc() || result.ptr != end || value < 0 ||
        value > maximum) {
        lines.fail("\"" + text + "\" is not a number the save can hold");
    }
    return value;
}

bool yesOrNo(const std::string& text, const SaveLines& lines) {
    if (text != "yes" && text != "no") {
        lines.fail("\"" + text + "\" is neither yes nor no");
    }
    return text == "yes";
}

RunLine runsOf(const std::string& text, bool colorMode, const SaveLines& lines) {
    RunLine line;
    // Only "0" as the whole line means no runs. This function checks how runs are spelled; whether
    // they fit the puzzle is left to checkPuzzleClues, once parseSaveText has the whole table.
    if (text == "0") {
        return line;
    }
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        Run run{0, 0};
        const std::size_t slash = word.find('/');
        // A slash must be there exactly when the puzzle is in colour, so a mismatch either way is
        // refused.
        if (colorMode != (slash != std::string::npos)) {
            lines.fail(colorMode ? "a colour run needs LENGTH/COLOUR"
                                 : "a black-and-white run has no colour");
        }
        // In black-and-white slash is npos and substr takes the whole word. In colour "3/1" gives
        // length 3 and colour 1, while "3/1/2" leaves "1/2" for the colour, which numberOf
        // refuses.
        run.length = numberOf<std::int32_t>(word.substr(0, slash), most, lines);
        if (colorMode) {
            run.color = numberOf<std::int32_t>(word.substr(slash + 1), most, lines);
        }
        line.push_back(run);
    }
    // An empty line, or one of spaces, yields no words. It is refused so that a lost line is not
    // mistaken for a line without runs.
    if (line.empty()) {
        lines.fail("a line of runs is empty (\"0\" is a line without runs)");
    }
    return line;
}

}  // namespace

std::string saveText(const PuzzleSave& save) {
    const PuzzleClues& clues = save.clues;
    // The format is read line by line, so a line end inside the origin would push every later
    // field out of its place. Such an origin is written as none.
    const bool oneLine = save.origin.find_first_of("\r\n") == std::string::npos;
    std::ostringstream out;
    const char* end = puzzleLineEnd;
    out << saveVersionLine << end;
    out << "origin" << (oneLine && !save.origin.empty() ? " " + save.origin : "") << end;
    out << "time " << save.milliseconds << end;
    out << "solved " << (save.solved ? "yes" : "no") << end;
    out << "best " << save.bestMilliseconds << end;
    out << "size " << clues.width << ' ' << clues.height << end;
    out << "color " << (clues.colorMode ? "yes" : "no") << end;
    out << "rows" << end;
    for (std::size_t i = 0; i < clues.lines.size(); ++i) {
        if (i == static_cast<std::size_t>(clues.height)) {
            out << "columns" << end;
        }
        writeRuns(out, clues.lines[i], clues.colorMode);
    }
    // With no lines after the rows the loop never reaches i == height, so the heading is written
    // here instead. The two cases exclude each other, and it is written once.
    if (clues.lines.size() == static_cast<std::size_t>(clues.height)) {
        out << "columns" << end;
    }
    out << "board" << end;
    const GridText& board = save.board;
    for (std::int32_t row = 0; row < board.height; ++row) {
        std::string line;
        for (std::int32_t column = 0; column < board.width; ++column) {
            // The row is widened before the multiplication, so the index is worked out in size_t
            // and not in 32 bits.
            const Cell& cell = board.cells[static_cast<std::size_t>(row) * board.width + column];
            line += gridCharacterOfCell(cell, clues.colorMode);
        }
        out << line << end;
    }
    return out.str();
}

PuzzleSave parseSaveText(const std::string& text) {
    SaveLines lines(text);
    // The version is checked before anything else, so a save of another format is refused as such
    // and not for some odd field further down. From here the lines are taken in exactly the order
    // saveText writes them; a change to one needs the same change in the other.
    if (lines.next("the version line") != saveVersionLine) {
        lines.fail("not a save of this game's version (\"" + std::string(saveVersionLine) + "\")");
    }
    PuzzleSave save;
    constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    save.origin = lines.field("origin");
    save.milliseconds = numberOf<std::uint64_t>(lines.field("time"), most, lines);
    save.solved = yesOrNo(lines.field("solved"), lines);
    save.bestMilliseconds = numberOf<std::uint64_t>(lines.field("best"), most, lines);
    const std::string size = lines.field("size");
    const std::size_t space = size.find(' ');
    if (space == std::string::npos) {
        lines.fail("the size is WIDTH HEIGHT");
    }
    PuzzleClues& clues = save.clues;
    // maxPuzzleSide bounds each side before the loops below use it as a count. Anything after a
    // second space stays in the height's text, so "5 5 5" is refused by numberOf.
    clues.width = numberOf<std::int32_t>(size.substr(0, space), maxPuzzleSide, lines);
    clues.height = numberOf<std::int32_t>(size.substr(space + 1), maxPuzzleSide, lines);
    // numberOf lets 0 through, so both sides are tested for it here.
    if (!isAcceptedPuzzleSize(clues.height, clues.width) || clues.width == 0 || clues.height == 0) {
        lines.fail("a puzzle size the game does not take");
    }
    // The colour mode has to be known before the runs, because runsOf reads them by it.
    clues.colorMode = yesOrNo(lines.field("color"), lines);
    lines.expect("rows");
    for (std::int32_t row = 0; row < clues.height; ++row) {
        // Rows go in before columns, the order in which saveText tells them apart by the height.
        clues.lines.push_back(runsOf(lines.next("a row's runs"), clues.colorMode, lines));
    }
    lines.expect("columns");
    for (std::int32_t column = 0; column < clues.width; ++column) {
        clues.lines.push_back(runsOf(lines.next("a column's runs"), clues.colorMode, lines));
    }
    try {
        // The table is checked only when every row and column is in it. The error is turned into a
        // SaveFormatError so that a caller has one type to catch for refused clues.
        checkPuzzleClues(clues);
    } catch (const PuzzleFormatError& error) {
        throw SaveFormatError(std::string("its clues are refused: ") + error.what());
    }
    lines.expect("board");
    std::string grid;
    for (std::int32_t row = 0; row < clues.height; ++row) {
        // Exactly as many lines as the clues have rows are joined again with '\n', whatever line
        // ends the save had, and given to parseGridText as one text.
        grid += lines.next("a board row");
        grid += '\n';
    }
    if (!lines.atEnd()) {
        // The extra line is taken first only to move the count onto it, so that fail() names that
        // line and not the last board row.
        lines.next("");
        lines.fail("more lines than the board's rows");
    }
    try {
        save.board = parseGridText(grid);
    } catch (const GridTextError& error) {
        throw SaveFormatError(std::string("its board is not grid text: ") + error.what());
    }
    // The loop above fixed how many board lines were read, but not how long they are, so the width
    // is compared here.
    if (save.board.width != clues.width) {
        throw SaveFormatError("its board is not as wide as its clues");
    }
    if (!clues.colorMode) {
        // The colour is reset on each cell whatever its state, so a board marked with another
        // colour compares equal to one of colour 0.
        for (Cell& cell : save.board.cells) {
            cell.color = 0;
        }
    }
    return save;
}
