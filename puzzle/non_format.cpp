// The plain-text .non format: key lines, then a rows and a columns section of clue lines.
#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>

#include "puzzle/format_codecs.h"
#include "puzzle/non_lines.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/trimmed.h"

namespace {

// The text in lower case, for keys matched without regard to case.
std::string lowered(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// An error at the line of this index, counted from 1 in the text.
PuzzleFormatError errorAt(std::size_t lineIndex, const std::string& what) {
    return PuzzleFormatError("line " + std::to_string(lineIndex + 1) + ": " + what);
}

// A value with its quotes taken off.
std::string unquoted(const std::string& value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// A whole number from 0 to maxPuzzleSide, or nothing.
std::optional<std::int32_t> sizeNumber(const std::string& text) {
    const std::string digits = unquoted(text);
    if (digits.empty() || digits.size() > 5 ||
        digits.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    const std::int32_t value = std::stoi(digits);
    if (value > maxPuzzleSide) {
        return std::nullopt;
    }
    return value;
}

// The next word of the text from at, words being split by commas and white space; false when
// there is none left.
bool nextWord(const std::string& text, std::size_t& at, std::string& word) {
    const char* const separators = ", \t\n\v\f\r";
    const std::size_t start = text.find_first_not_of(separators, at);
    if (start == std::string::npos) {
        at = text.size();
        return false;
    }
    const std::size_t stop = std::min(text.find_first_of(separators, start), text.size());
    word.assign(text, start, stop - start);
    at = stop;
    return true;
}

// A clue line of a line of this many cells: numbers split by commas or spaces; empty or a
// lone 0 is an empty line. Every number is checked, but no more runs are kept than one past
// what the cells can hold, which checkPuzzleClues refuses all the same: a long line of tiny
// numbers cannot fill the memory.
RunLine clueLine(const std::string& text, std::size_t lineIndex, std::int32_t cells) {
    RunLine line;
    const auto take = [&](const std::string& number) {
        const std::optional<std::int32_t> length = sizeNumber(number);
        if (!length || *length == 0) {
            throw errorAt(lineIndex, "'" + number +
                                         "' is not a run length (whole numbers from 1 to " +
                                         std::to_string(maxPuzzleSide) + ", or a lone 0)");
        }
        if (line.size() <= static_cast<std::size_t>(cells)) {
            line.push_back(Run{*length, 0});
        }
    };
    // The first word waits until it is known not to be a lone 0.
    std::string first;
    std::string word;
    std::size_t words = 0;
    for (std::size_t at = 0; nextWord(text, at, word);) {
        ++words;
        if (words == 1) {
            first = word;
            continue;
        }
        if (words == 2) {
            take(first);
        }
        take(word);
    }
    if (words == 1 && first != "0") {
        take(first);
    }
    return line;
}

// Where a section's lines start: the byte position and the index of its first line.
struct SectionStart {
    std::size_t position;
    std::size_t index;
};

// Reads the file's keys and sections into the clues, one line at a time: the keys in one walk
// over the text, then each section's lines again from where they start.
class NonReader {
  public:
    explicit NonReader(const std::string& text) : text_(text), lineCount_(countNonLines(text)) {}

    // The clues, once every line has been taken; throws PuzzleFormatError naming the line.
    PuzzleClues read() {
        NonLines lines(text_);
        for (index_ = 0; lines.next(line_); ++index_) {
            keyLine(trimmed(line_), lines);
        }
        if (!width_ || !height_) {
            throw PuzzleFormatError(std::string("no '") + (width_ ? "height" : "width") + "' line");
        }
        if (!rowsAt_ || !columnsAt_) {
            throw PuzzleFormatError(std::string("no '") + (rowsAt_ ? "columns" : "rows") +
                                    "' section");
        }
        clues_.width = *width_;
        clues_.height = *height_;
        section(*rowsAt_, clues_.height, clues_.width);
        section(*columnsAt_, clues_.width, clues_.height);
        return clues_;
    }

  private:
    // One line outside the sections: a size, a section's start, a title, an author or a key
    // that is ignored. A section's start walks the lines on over the section.
    void keyLine(const std::string& line, NonLines& lines) {
        if (line.empty()) {
            return;
        }
        const auto space = line.find_first_of(" \t");
        const std::string key = lowered(line.substr(0, space));
        const std::string value =
            space == std::string::npos ? "" : unquoted(trimmed(line.substr(space)));
        if (key == "width" || key == "height") {
            sizeLine(key == "width" ? width_ : height_, key, value);
        } else if (key == "rows" || key == "columns") {
            sectionStart(key == "rows" ? rowsAt_ : columnsAt_, key == "rows" ? height_ : width_,
                         key, lines);
        } else if (key == "title") {
            clues_.title = value;
        } else if (key == "by" || key == "author") {
            clues_.author = value;
        } else if (std::isdigit(static_cast<unsigned char>(key[0]))) {
            throw errorAt(index_, "clue numbers outside a rows or columns section");
        }
        // Every other key (copyright, goal, solution, catalogue, ...) tells nothing of the clues.
    }

    // A width or height line; a repeat must agree, and both together must be accepted.
    void sizeLine(std::optional<std::int32_t>& size, const std::string& key,
                  const std::string& value) {
        const std::optional<std::int32_t> number = sizeNumber(value);
        if (!number) {
            throw errorAt(index_, key + " '" + value + "' is not a whole number from 0 to " +
                                      std::to_string(maxPuzzleSide));
        }
        if (size && *size != *number) {
            throw errorAt(index_, "a second " + key + " that differs from the first");
        }
        size = number;
        if (width_ && height_ && !isAcceptedPuzzleSize(*height_, *width_)) {
            throw PuzzleFormatError("a board of " + std::to_string(*width_) + " x " +
                                    std::to_string(*height_) + " cells is too large");
        }
    }

    // Notes where the section's lines start and steps over them, none of which may be a key;
    // its size must be known by now.
    void sectionStart(std::optional<SectionStart>& at, const std::optional<std::int32_t>& count,
                      const std::string& key, NonLines& lines) {
        if (at) {
            throw errorAt(index_, "a second '" + key + "' section");
        }
        if (!count) {
            throw errorAt(index_, "'" + key + "' before the '" +
                                      (key == "rows" ? "height" : "width") + "' line");
        }
        at = SectionStart{lines.position(), index_ + 1};
        if (lineCount_ - at->index < static_cast<std::size_t>(*count)) {
            throw errorAt(lineCount_ - 1, "the file ends inside '" + key + "', which needs " +
                                              std::to_string(*count) + " lines");
        }
        for (std::int32_t i = 0; i < *count; ++i) {
            ++index_;
            lines.next(line_);
            const std::size_t first = line_.find_first_not_of(" \t\r\n\f\v");
            if (first != std::string::npos &&
                std::isalpha(static_cast<unsigned char>(line_[first]))) {
                throw errorAt(index_, "'" + key + "' has " + std::to_string(i) + " lines where " +
                                          std::to_string(*count) + " are needed");
            }
        }
    }

    // The count clue lines of cells cells each of a section whose lines sectionStart checked.
    void section(const SectionStart& at, std::int32_t count, std::int32_t cells) {
        NonLines lines(text_, at.position);
        for (std::int32_t i = 0; i < count; ++i) {
            lines.next(line_);
            clues_.lines.push_back(clueLine(line_, at.index + static_cast<std::size_t>(i), cells));
        }
    }

    const std::string& text_;
    const std::size_t lineCount_;
    std::string line_;  // the line in hand, its room kept from line to line
    std::size_t index_ = 0;
    std::optional<std::int32_t> width_;
    std::optional<std::int32_t> height_;
    std::optional<SectionStart> rowsAt_;
    std::optional<SectionStart> columnsAt_;
    PuzzleClues clues_;
};

// A title or author as a quoted value: quotes and line ends inside it would end it early.
std::string quotedValue(const std::string& value) {
    std::string quoted = "\"";
    for (char c : value) {
        quoted.push_back(c == '"' ? '\'' : (c == '\n' || c == '\r') ? ' ' : c);
    }
    return quoted + "\"";
}

// A line's lengths split by commas, "0" for an empty line.
void writeClueLine(std::ostringstream& out, const RunLine& line) {
    std::string separator;
    for (const Run& run : line) {
        out << separator << run.length;
        separator = ",";
    }
    out << (line.empty() ? "0\n" : "\n");
}

}  // namespace

PuzzleClues parseNonText(const std::string& text) {
    return NonReader(text).read();
}

std::string writeNonPuzzle(const PuzzleClues& clues) {
    std::ostringstream out;
    if (!clues.title.empty()) {
        out << "title " << quotedValue(clues.title) << '\n';
    }
    if (!clues.author.empty()) {
        out << "by " << quotedValue(clues.author) << '\n';
    }
    out << "width " << clues.width << "\nheight " << clues.height << '\n';
    const auto height = static_cast<std::size_t>(clues.height);
    out << "\nrows\n";
    for (std::size_t i = 0; i < clues.lines.size(); ++i) {
        if (i == height) {
            out << "\ncolumns\n";
        }
        writeClueLine(out, clues.lines[i]);
    }
    if (clues.width == 0) {
        out << "\ncolumns\n";
    }
    return out.str();
}
