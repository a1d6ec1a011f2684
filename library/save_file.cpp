// The save text's writer and its reader, which takes only what the writer writes.
#include "library/save_file.h"

#include <charconv>
#include <limits>
#include <string_view>

#include "puzzle/line_end.h"

namespace {

// Appends the number in decimal.
template <typename Number>
void appendNumber(std::string& out, Number value) {
    char digits[24];
    // The longest number, a 64-bit time, has 20 digits, so 24 characters hold any value written
    // here and the result needs no error check.
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

// Runs of 3 in colour 0 and 1 in colour 2 become "3/0 1/2"; in black and white the same lengths
// are "3 1".
void writeRuns(std::string& out, const RunLine& line, bool colorMode) {
    if (line.empty()) {
        out += '0';
    }
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (i > 0) {
            out += ' ';
        }
        appendNumber(out, line[i].length);
        if (colorMode) {
            out += '/';
            appendNumber(out, line[i].color);
        }
    }
    out += puzzleLineEnd;
}

// The text's lines, each without its line end, taken one at a time from the text itself.
class SaveLines {
  public:
    // Only a view of the text is kept, and the lines handed out are views too, so the text must
    // outlive them all.
    explicit SaveLines(const std::string& text) : text_(text) {}

    // The next line; throws when there is none.
    std::string_view next(const char* what) {
        // The missing line has not been counted yet, hence number_ + 1.
        if (start_ >= text_.size()) {
            throw SaveFormatError("line " + std::to_string(number_ + 1) + ": missing " + what);
        }
        std::size_t end = text_.find('\n', start_);
        // The last line may lack its line end.
        if (end == std::string_view::npos) {
            end = text_.size();
        }
        std::string_view line = text_.substr(start_, end - start_);
        // One carriage return is dropped, the one of a "\r\n"; a second stays in the line for the
        // caller to judge.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // After a last line without a line end this is one past the text's size, which is why the
        // end is tested with >= and not ==.
        start_ = end + 1;
        ++number_;
        return line;
    }

    // The value of the next line, which must be "NAME VALUE" (or NAME alone for an empty value).
    std::string_view field(std::string_view name) {
        const std::string_view line = next(std::string(name).c_str());
        if (line == name) {
            return {};
        }
        // The length is tested first so that line[name.size()] exists. The space must follow at
        // once: "timer 5" is no "time" field.
        if (line.size() <= name.size() || line.substr(0, name.size()) != name ||
            line[name.size()] != ' ') {
            fail("expected \"" + std::string(name) + "\"");
        }
        return line.substr(name.size() + 1);
    }

    // The next line, which must be exactly this.
    void expect(std::string_view text) {
        if (next(std::string(text).c_str()) != text) {
            fail("expected \"" + std::string(text) + "\"");
        }
    }

    // Names the line taken last, so call it after next() and before taking another.
    [[noreturn]] void fail(const std::string& why) const {
        throw SaveFormatError("line " + std::to_string(number_) + ": " + why);
    }

    bool atEnd() const { return start_ >= text_.size(); }

  private:
    std::string_view text_;
    std::size_t start_ = 0;   // where the next line starts
    std::size_t number_ = 0;  // the lines taken so far
};

// A whole decimal number of the text and nothing else, at most maximum.
template <typename Number>
Number numberOf(std::string_view text, Number maximum, const SaveLines& lines) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // from_chars skips no white space and takes no '+'. "12x" stops short of end, a number too big
    // for the type sets ec, and "-5" in a signed type is caught by value < 0.
    if (text.empty() || result.ec != std::errc() || result.ptr != end || value < 0 ||
        value > maximum) {
        lines.fail("\"" + std::string(text) + "\" is not a number the save can hold");
    }
    return value;
}

bool yesOrNo(std::string_view text, const SaveLines& lines) {
    if (text != "yes" && text != "no") {
        lines.fail("\"" + std::string(text) + "\" is neither yes nor no");
    }
    return text == "yes";
}

// The white space that parts runs: C's isspace in the "C" locale.
bool partsRuns(char c) {
    // '\n' is not listed because SaveLines has already cut the text there.
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

RunLine runsOf(std::string_view text, bool colorMode, const SaveLines& lines) {
    RunLine line;
    if (text == "0") {
        return line;
    }
    constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max();
    std::size_t at = 0;
    for (;;) {
        while (at < text.size() && partsRuns(text[at])) {
            ++at;
        }
        // Tested after the white space is skipped, so blanks at the end of a line do not start an
        // empty run.
        if (at == text.size()) {
            break;
        }
        std::size_t end = at;
        while (end < text.size() && !partsRuns(text[end])) {
            ++end;
        }
        const std::string_view word = text.substr(at, end - at);
        at = end;
        Run run{0, 0};
        const std::size_t slash = word.find('/');
        // Fails when the mode and the slash disagree, either way round: "3" in a colour puzzle,
        // "3/1" in a black-and-white one.
        if (colorMode != (slash != std::string_view::npos)) {
            lines.fail(colorMode ? "a colour run needs LENGTH/COLOUR"
                                 : "a black-and-white run has no colour");
        }
        // Without a slash, slash is npos and substr takes the whole word.
        run.length = numberOf<std::int32_t>(word.substr(0, slash), most, lines);
        if (colorMode) {
            // Only the first slash splits the word: "3/1/2" leaves "1/2" as the colour, which
            // numberOf refuses.
            run.color = numberOf<std::int32_t>(word.substr(slash + 1), most, lines);
        }
        line.push_back(run);
    }
    if (line.empty()) {
        lines.fail("a line of runs is empty (\"0\" is a line without runs)");
    }
    return line;
}

// True when saveText writes the origin as it is.
bool keepsOrigin(std::string_view origin) {
    // Asked by the writer and the reader alike, so saveText never writes an origin that
    // parseSaveText refuses. One of exactly maxSaveOriginBytes is kept.
    return origin.size() <= maxSaveOriginBytes &&
           origin.find_first_of("\r\n") == std::string_view::npos;
}

}  // namespace

std::string saveText(const PuzzleSave& save) {
    const PuzzleClues& clues = save.clues;
    const std::string end = puzzleLineEnd;
    // Appended to one string, reserved for the board: a save of millions of cells is written on
    // the game's own thread.
    std::string out;
    // Each row has room for its cells and a line end of up to two bytes: a board 10 wide and 5
    // high reserves 12 * 5 + 256 = 316. The runs are not counted, so the string may still grow.
    out.reserve(static_cast<std::size_t>(save.board.width + 2) * save.board.height + 256);
    out += saveVersionLine + end;
    // An empty origin is written as the bare word with no space after it, the form field() reads
    // back as empty.
    out += "origin" + (keepsOrigin(save.origin) && !save.origin.empty() ? " " + save.origin : "") +
           end;
    out += "time ";
    appendNumber(out, save.milliseconds);
    out += end + "solved " + (save.solved ? "yes" : "no") + end + "best ";
    appendNumber(out, save.bestMilliseconds);
    out += end + "size ";
    appendNumber(out, clues.width);
    out += ' ';
    appendNumber(out, clues.height);
    out += end + "color " + (clues.colorMode ? "yes" : "no") + end;
    out += "rows" + end;
    for (std::size_t i = 0; i < clues.lines.size(); ++i) {
        if (i == static_cast<std::size_t>(clues.height)) {
            out += "columns" + end;
        }
        writeRuns(out, clues.lines[i], clues.colorMode);
    }
    // With no column lines the loop ends before i reaches the height, so the heading is written
    // here.
    if (clues.lines.size() == static_cast<std::size_t>(clues.height)) {
        out += "columns" + end;
    }
    out += "board" + end;
    const GridText& board = save.board;
    for (std::int32_t row = 0; row < board.height; ++row) {
        for (std::int32_t column = 0; column < board.width; ++column) {
            // Cells lie row by row; the cast makes the product a size_t, which a large board could
            // outgrow as 32 bits.
            const Cell& cell = board.cells[static_cast<std::size_t>(row) * board.width + column];
            out += gridCharacterOfCell(cell, clues.colorMode);
        }
        out += end;
    }
    return out;
}

PuzzleSave parseSaveText(const std::string& text) {
    SaveLines lines(text);
    // Tested before anything else, so a text of another format is refused for its version and not
    // for some odd field.
    if (lines.next("the version line") != saveVersionLine) {
        lines.fail("not a save of this game's version (\"" + std::string(saveVersionLine) + "\")");
    }
    PuzzleSave save;
    constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
    const std::string_view origin = lines.field("origin");
    if (!keepsOrigin(origin)) {
        lines.fail("an origin of a carriage return, or longer than " +
                   std::to_string(maxSaveOriginBytes) + " bytes");
    }
    save.origin = origin;
    // Each field() call takes the next line, so these statements must stay in the order saveText
    // writes.
    save.milliseconds = numberOf<std::uint64_t>(lines.field("time"), most, lines);
    save.solved = yesOrNo(lines.field("solved"), lines);
    save.bestMilliseconds = numberOf<std::uint64_t>(lines.field("best"), most, lines);
    const std::string_view size = lines.field("size");
    const std::size_t space = size.find(' ');
    // Only the first space splits the line; "10 5 2" leaves "5 2" as the height, which numberOf
    // refuses.
    if (space == std::string_view::npos) {
        lines.fail("the size is WIDTH HEIGHT");
    }
    PuzzleClues& clues = save.clues;
    clues.width = numberOf<std::int32_t>(size.substr(0, space), maxPuzzleSide, lines);
    clues.height = numberOf<std::int32_t>(size.substr(space + 1), maxPuzzleSide, lines);
    // Checked before the loops below, which take as many lines as the size says. Note that
    // isAcceptedPuzzleSize takes the height first, while the line gives the width first.
    if (!isAcceptedPuzzleSize(clues.height, clues.width) || clues.width == 0 || clues.height == 0) {
        lines.fail("a puzzle size the game does not take");
    }
    clues.colorMode = yesOrNo(lines.field("color"), lines);
    lines.expect("rows");
    for (std::int32_t row = 0; row < clues.height; ++row) {
        // Rows go in before columns, the order in which saveText and puzzleKeyOf walk them.
        clues.lines.push_back(runsOf(lines.next("a row's runs"), clues.colorMode, lines));
    }
    lines.expect("columns");
    for (std::int32_t column = 0; column < clues.width; ++column) {
        clues.lines.push_back(runsOf(lines.next("a column's runs"), clues.colorMode, lines));
    }
    try {
        // Needs the mode, the size and all the lines in place. Its refusal is rethrown as
        // SaveFormatError, the type readSave catches.
        checkPuzzleClues(clues);
    } catch (const PuzzleFormatError& error) {
        throw SaveFormatError(std::string("its clues are refused: ") + error.what());
    }
    lines.expect("board");
    std::string grid;
    grid.reserve(static_cast<std::size_t>(clues.width + 1) * clues.height);
    for (std::int32_t row = 0; row < clues.height; ++row) {
        // Joined again with a plain '\n', so the grid reader sees one kind of line end whatever
        // the save used.
        grid += lines.next("a board row");
        grid += '\n';
    }
    if (!lines.atEnd()) {
        // Takes the first extra line only so that fail() names it; as the text is not at its end,
        // next() cannot throw here.
        lines.next("");
        lines.fail("more lines than the board's rows");
    }
    try {
        save.board = parseGridText(grid);
    } catch (const GridTextError& error) {
        throw SaveFormatError(std::string("its board is not grid text: ") + error.what());
    }
    // The board's width comes from its own text, not from the size line, so the two are compared:
    // a board 9 wide under clues 10 wide is refused.
    if (save.board.width != clues.width) {
        throw SaveFormatError("its board is not as wide as its clues");
    }
    if (!clues.colorMode) {
        for (Cell& cell : save.board.cells) {
            cell.color = 0;
        }
    }
    return save;
}
