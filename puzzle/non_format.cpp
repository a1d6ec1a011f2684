// The plain-text .non format: key lines, then a rows and a columns section of clue lines.
#include <cctype>
#include <optional>
#include <sstream>

#include "puzzle/format_codecs.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/puzzle_formats.h"
#include "puzzle/trimmed.h"

namespace {

// The file's lines, a "\r" before each line end dropped and a "#" comment (outside quotes)
// cut off.
std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    bool quoted = false;
    bool comment = false;
    for (char c : text) {
        if (c == '\n') {
            if (!line.empty() && line.back() == '\r') {
                line.pop_back();
            }
            lines.push_back(line);
            line.clear();
            quoted = false;
            comment = false;
        } else if (!comment) {
            quoted = c == '"' ? !quoted : quoted;
            comment = c == '#' && !quoted;
            if (!comment) {
                line.push_back(c);
            }
        }
    }
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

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

// A clue line: numbers split by commas or spaces; empty or a lone 0 is an empty line.
RunLine clueLine(const std::string& text, std::size_t lineIndex) {
    std::string spaced = text;
    for (char& c : spaced) {
        c = c == ',' ? ' ' : c;
    }
    std::istringstream words(spaced);
    std::vector<std::string> numbers;
    for (std::string word; words >> word;) {
        numbers.push_back(word);
    }
    RunLine line;
    if (numbers.size() == 1 && numbers[0] == "0") {
        return line;
    }
    for (const std::string& number : numbers) {
        const std::optional<std::int32_t> length = sizeNumber(number);
        if (!length || *length == 0) {
            throw errorAt(lineIndex, "'" + number +
                                         "' is not a run length (whole numbers from 1 to " +
                                         std::to_string(maxPuzzleSide) + ", or a lone 0)");
        }
        line.push_back(Run{*length, 0});
    }
    return line;
}

// Reads the file's keys and sections into the clues.
class NonReader {
  public:
    explicit NonReader(const std::string& text) : lines_(textLines(text)) {}

    // The clues, once every line has been taken; throws PuzzleFormatError naming the line.
    PuzzleClues read() {
        for (index_ = 0; index_ < lines_.size(); ++index_) {
            keyLine(trimmed(lines_[index_]));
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
        section(*rowsAt_, clues_.height);
        section(*columnsAt_, clues_.width);
        return clues_;
    }

  private:
    // One line outside the sections: a size, a section's start, a title, an author or a key
    // that is ignored.
    void keyLine(const std::string& line) {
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
                         key);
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
    void sectionStart(std::optional<std::size_t>& at, const std::optional<std::int32_t>& count,
                      const std::string& key) {
        if (at) {
            throw errorAt(index_, "a second '" + key + "' section");
        }
        if (!count) {
            throw errorAt(index_, "'" + key + "' before the '" +
                                      (key == "rows" ? "height" : "width") + "' line");
        }
        at = index_ + 1;
        if (lines_.size() - *at < static_cast<std::size_t>(*count)) {
            throw errorAt(lines_.size() - 1, "the file ends inside '" + key + "', which needs " +
                                                 std::to_string(*count) + " lines");
        }
        for (std::int32_t i = 0; i < *count; ++i) {
            ++index_;
            const std::string line = trimmed(lines_[index_]);
            if (!line.empty() && std::isalpha(static_cast<unsigned char>(line[0]))) {
                throw errorAt(index_, "'" + key + "' has " + std::to_string(i) + " lines where " +
                                          std::to_string(*count) + " are needed");
            }
        }
    }

    // The clue lines of a section whose lines were checked by sectionStart.
    void section(std::size_t at, std::int32_t count) {
        for (std::int32_t i = 0; i < count; ++i) {
            const std::size_t lineIndex = at + static_cast<std::size_t>(i);
            clues_.lines.push_back(clueLine(trimmed(lines_[lineIndex]), lineIndex));
        }
    }

    std::vector<std::string> lines_;
    std::size_t index_ = 0;
    std::optional<std::int32_t> width_;
    std::optional<std::int32_t> height_;
    std::optional<std::size_t> rowsAt_;
    std::optional<std::size_t> columnsAt_;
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

PuzzleClues readNonPuzzle(const std::string& name) {
    return parseNonText(readPuzzleBytes(name));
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
