// The XML puzzle format's reading, over any parser's document: colours by name, clues per
// line, or a goal picture. Each system's parser (xml_reader_*.cpp) gives it the document.
#pragma once

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "puzzle/line_runs.h"
#include "puzzle/palette_match.h"
#include "puzzle/puzzle_clues.h"
#include "puzzle/puzzle_file.h"
#include "puzzle/trimmed.h"

namespace xml_puzzle {

// A colour the file declares.
struct XmlColor {
    std::string name;
    Rgb rgb;
    char symbol;  // its cell in a goal picture; 0 when it has none
};

// 3 or 6 hex digits, as "f00" or "ff0000"; false for anything else.
inline bool parseHexColor(const std::string& text, Rgb& rgb) {
    if ((text.size() != 3 && text.size() != 6) ||
        text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        return false;
    }
    const auto channel = [&](std::size_t i) {
        if (text.size() == 3) {
            const auto digit = static_cast<std::uint8_t>(std::stoi(text.substr(i, 1), nullptr, 16));
            return static_cast<std::uint8_t>(digit * 17);
        }
        return static_cast<std::uint8_t>(std::stoi(text.substr(i * 2, 2), nullptr, 16));
    };
    rgb = Rgb{channel(0), channel(1), channel(2)};
    return true;
}

// Reads one puzzle of the document: its colours, then its clues or its goal picture.
template <class Node, class Lines>
class XmlPuzzleReader {
  public:
    // Reads the document, whose lines lines tells.
    XmlPuzzleReader(const Node& document, const Lines& lines)
        : document_(document), lines_(lines) {}

    // The clues with palette colours; throws PuzzleFormatError naming the line and element.
    PuzzleClues read() {
        const Node puzzle = onlyPuzzle();
        const std::string type = puzzle.attribute("type").as_string("grid");
        if (type != "grid") {
            throw errorAt(puzzle,
                          "a puzzle of type '" + type + "'; only grid puzzles can be played");
        }
        readColors(puzzle);
        defaultColor_ = knownColor(puzzle, puzzle.attribute("defaultcolor").as_string("black"));
        background_ = knownColor(puzzle, puzzle.attribute("backgroundcolor").as_string("white"));
        readClues(puzzle);
        PuzzleClues clues = matchedClues();
        clues.title = trimmed(puzzle.child_value("title"));
        clues.author = trimmed(puzzle.child_value("author"));
        return clues;
    }

  private:
    // An error at the element's line, naming it.
    PuzzleFormatError errorAt(const Node& node, const std::string& what) const {
        return PuzzleFormatError("line " + std::to_string(lines_(node)) + ", <" + node.name() +
                                 ">: " + what);
    }

    // The one <puzzle>, inside <puzzleset> or on its own.
    Node onlyPuzzle() const {
        Node parent = document_.child("puzzleset");
        if (!parent) {
            parent = document_;
        }
        const Node puzzle = parent.child("puzzle");
        if (!puzzle) {
            throw PuzzleFormatError("no <puzzle> element");
        }
        const Node second = puzzle.next_sibling("puzzle");
        if (second) {
            throw errorAt(second, "a second puzzle in the file; which one to open is unclear");
        }
        return puzzle;
    }

    // The declared colours by name, with black and white there unless declared otherwise.
    void readColors(const Node& puzzle) {
        // Black and white need no declaration.
        colors_ = {XmlColor{"black", Rgb{0, 0, 0}, 'X'},
                   XmlColor{"white", Rgb{255, 255, 255}, '.'}};
        indexOf_ = {{"black", 0}, {"white", 1}};
        // Looked up by hash: a file may declare colours by the hundred thousand.
        std::unordered_set<std::string> declared;
        for (const Node color : puzzle.children("color")) {
            const std::string name = color.attribute("name").as_string();
            if (name.empty()) {
                throw errorAt(color, "a colour without a name");
            }
            if (!declared.insert(name).second) {
                throw errorAt(color, "colour '" + name + "' declared twice");
            }
            XmlColor value{name, Rgb{}, '\0'};
            const std::string hex = trimmed(color.child_value());
            if (!parseHexColor(hex, value.rgb)) {
                throw errorAt(color,
                              "colour '" + name + "' is '" + hex + "', not 3 or 6 hex digits");
            }
            const std::string symbol = color.attribute("char").as_string();
            if (symbol.size() > 1) {
                throw errorAt(color, "colour '" + name + "' has the char '" + symbol +
                                         "'; one character is needed");
            }
            value.symbol = symbol.empty() ? '\0' : symbol[0];
            const auto [found, added] =
                indexOf_.emplace(name, static_cast<std::int32_t>(colors_.size()));
            if (added) {
                colors_.push_back(value);
            } else {
                colors_[static_cast<std::size_t>(found->second)] = value;
            }
        }
    }

    // The colour of the name, which must be a declared colour's.
    std::int32_t knownColor(const Node& node, const std::string& name) const {
        const auto found = indexOf_.find(name);
        if (found == indexOf_.end()) {
            throw errorAt(node, "colour '" + name + "' is not declared");
        }
        return found->second;
    }

    // Both clue sets, or the goal picture when there are none; one set alone is refused.
    void readClues(const Node& puzzle) {
        Node rows;
        Node columns;
        for (const Node clues : puzzle.children("clues")) {
            const std::string type = clues.attribute("type").as_string();
            Node& slot = type == "rows" ? rows : columns;
            if (type != "rows" && type != "columns") {
                throw errorAt(clues, "type '" + type + "'; rows or columns are needed");
            }
            if (slot) {
                throw errorAt(clues, "a second set of " + type + " clues");
            }
            slot = clues;
        }
        if (rows && columns) {
            rows_ = clueLines(rows);
            columns_ = clueLines(columns);
            return;
        }
        if (rows || columns) {
            const bool haveRows = !rows.empty();
            throw errorAt(
                haveRows ? rows : columns,
                std::string("no ") + (haveRows ? "columns" : "rows") + " clues beside these");
        }
        goalPicture(puzzle);
    }

    // The lines of one clue set, at most maxPuzzleSide of them.
    std::vector<RunLine> clueLines(const Node& clues) const {
        std::vector<RunLine> lines;
        for (const Node line : clues.children("line")) {
            if (lines.size() >= static_cast<std::size_t>(maxPuzzleSide)) {
                throw errorAt(line, "more than " + std::to_string(maxPuzzleSide) + " lines");
            }
            RunLine runs;
            for (const Node count : line.children("count")) {
                runs.push_back(Run{runLength(count), countColor(count)});
            }
            lines.push_back(std::move(runs));
        }
        return lines;
    }

    // A count's length, 1 to maxPuzzleSide.
    std::int32_t runLength(const Node& count) const {
        const std::string text = trimmed(count.child_value());
        if (text.empty() || text.size() > 5 ||
            text.find_first_not_of("0123456789") != std::string::npos || std::stoi(text) < 1 ||
            std::stoi(text) > maxPuzzleSide) {
            throw errorAt(count, "'" + text + "' is not a run length (1 to " +
                                     std::to_string(maxPuzzleSide) + ")");
        }
        return std::stoi(text);
    }

    // A count's colour: its own, else the default; never the background.
    std::int32_t countColor(const Node& count) const {
        const auto name = count.attribute("color");
        const std::int32_t color = name ? knownColor(count, name.as_string()) : defaultColor_;
        if (color == background_) {
            throw errorAt(count, "a run in the background colour '" + nameOf(color) + "'");
        }
        return color;
    }

    // The name a colour was declared with.
    const std::string& nameOf(std::int32_t color) const {
        return colors_[static_cast<std::size_t>(color)].name;
    }

    // Without clues, the goal picture gives them: its rows between "|" marks, a char a cell.
    void goalPicture(const Node& puzzle) {
        Node goal;
        for (const Node solution : puzzle.children("solution")) {
            if (std::string(solution.attribute("type").as_string("goal")) == "goal") {
                goal = solution;
                break;
            }
        }
        const Node image = goal.child("image");
        if (!image) {
            throw errorAt(puzzle, "neither clues nor a goal picture");
        }
        std::vector<std::string> picture;
        std::istringstream lines(image.child_value());
        for (std::string line; std::getline(lines, line);) {
            line = trimmed(line);
            if (line.empty()) {
                continue;
            }
            if (line.size() < 2 || line.front() != '|' || line.back() != '|') {
                throw errorAt(image, "a picture row not between '|' marks: '" + line + "'");
            }
            picture.push_back(line.substr(1, line.size() - 2));
            if (picture.back().size() != picture.front().size()) {
                throw errorAt(image, "picture rows of different lengths");
            }
        }
        const std::int32_t height = static_cast<std::int32_t>(
            std::min<std::size_t>(picture.size(), static_cast<std::size_t>(maxPuzzleSide) + 1));
        const std::int32_t width =
            picture.empty() ? 0
                            : static_cast<std::int32_t>(std::min<std::size_t>(
                                  picture[0].size(), static_cast<std::size_t>(maxPuzzleSide) + 1));
        if (!isAcceptedPuzzleSize(height, width)) {
            throw errorAt(image, "a picture larger than the game takes");
        }
        // Of colours that share a char, the last by name has it.
        std::vector<std::int32_t> byName(colors_.size());
        for (std::size_t i = 0; i < byName.size(); ++i) {
            byName[i] = static_cast<std::int32_t>(i);
        }
        std::sort(byName.begin(), byName.end(),
                  [&](std::int32_t a, std::int32_t b) { return nameOf(a) < nameOf(b); });
        std::map<char, std::int32_t> bySymbol;
        for (const std::int32_t color : byName) {
            const char symbol = colors_[static_cast<std::size_t>(color)].symbol;
            if (symbol != '\0') {
                bySymbol[symbol] = color;
            }
        }
        std::vector<std::int32_t> cells;
        for (const std::string& row : picture) {
            for (char symbol : row) {
                const auto found = bySymbol.find(symbol);
                if (found == bySymbol.end()) {
                    throw errorAt(image, std::string("the char '") + symbol + "' is no colour's");
                }
                cells.push_back(found->second);
            }
        }
        pictureLines(height, width, cells);
    }

    // The runs of the picture's rows and columns, by the file's colours.
    void pictureLines(std::int32_t height, std::int32_t width,
                      const std::vector<std::int32_t>& cells) {
        // A background cell is a blank one.
        const auto colorOf = [this](std::int32_t color) {
            return color == background_ ? -1 : color;
        };
        const auto w = static_cast<std::size_t>(width);
        for (std::int32_t row = 0; row < height; ++row) {
            rows_.push_back(lineRuns(cells, static_cast<std::size_t>(row) * w, 1, width, colorOf));
        }
        for (std::int32_t column = 0; column < width; ++column) {
            columns_.push_back(
                lineRuns(cells, static_cast<std::size_t>(column), w, height, colorOf));
        }
    }

    // The runs with palette indices: black-and-white when black is the only colour used.
    PuzzleClues matchedClues() const {
        std::vector<bool> used(colors_.size(), false);
        std::size_t usedCount = 0;
        for (const auto* lines : {&rows_, &columns_}) {
            for (const RunLine& line : *lines) {
                for (const Run& run : line) {
                    if (!used[static_cast<std::size_t>(run.color)]) {
                        used[static_cast<std::size_t>(run.color)] = true;
                        ++usedCount;
                    }
                }
            }
        }
        PuzzleClues clues;
        clues.height = static_cast<std::int32_t>(rows_.size());
        clues.width = static_cast<std::int32_t>(columns_.size());
        clues.colorMode = !(usedCount == 0 || (usedCount == 1 && used[0]));  // 0 is black
        std::vector<std::int32_t> index(colors_.size(), 0);
        if (clues.colorMode) {
            // In declaration order, so the matching does not hang on which clue came first.
            std::vector<std::size_t> ordered;
            std::vector<Rgb> rgbs;
            for (std::size_t color = 0; color < colors_.size(); ++color) {
                if (used[color]) {
                    ordered.push_back(color);
                    rgbs.push_back(colors_[color].rgb);
                }
            }
            const std::vector<std::int32_t> match = matchToPalette(rgbs);
            for (std::size_t i = 0; i < ordered.size(); ++i) {
                index[ordered[i]] = match[i];
            }
        }
        for (const auto* lines : {&rows_, &columns_}) {
            for (const RunLine& line : *lines) {
                RunLine runs;
                for (const Run& run : line) {
                    runs.push_back(Run{run.length, index[static_cast<std::size_t>(run.color)]});
                }
                clues.lines.push_back(std::move(runs));
            }
        }
        return clues;
    }

    Node document_;
    Lines lines_;
    std::vector<XmlColor> colors_;  // black, white, then the others in declaration order
    std::unordered_map<std::string, std::int32_t> indexOf_;  // each colour's place in colors_
    std::int32_t defaultColor_ = 0;
    std::int32_t background_ = 1;
    // The runs read, each colour the file's (its place in colors_) until matchedClues gives the
    // palette's.
    std::vector<RunLine> rows_;
    std::vector<RunLine> columns_;
};

}  // namespace xml_puzzle

// Reads the one puzzle of a parsed document. Node is an element of it, or the document itself,
// with pugixml's few calls: child(name), children(name), next_sibling(name), attribute(name)
// (with as_string(fallback) and a test for being there), child_value() and child_value(name),
// name() and empty(). lines(node) gives the line an element starts on, counted from 1. Throws
// PuzzleFormatError naming the element and its line.
template <class Node, class Lines>
PuzzleClues readXmlPuzzleDocument(const Node& document, const Lines& lines) {
    return xml_puzzle::XmlPuzzleReader<Node, Lines>(document, lines).read();
}
