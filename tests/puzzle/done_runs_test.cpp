// Settled clue runs: hand-worked lines, then every short line checked against the rule's words.
#include "puzzle/done_runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

// A line as text: '?' unknown, '.' empty, 'a' filled in colour 0, 'b' in colour 1.
std::vector<Cell> lineOf(const std::string& text) {
    std::vector<Cell> line;
    for (const char c : text) {
        const CellState state = c == '?'   ? CellState::Unknown
                                : c == '.' ? CellState::Empty
                                           : CellState::Filled;
        line.push_back(Cell{state, c == 'b' ? 1 : 0, 0});
    }
    return line;
}

// The done flags as text: 'x' for a settled run, '-' for an open one.
std::string flags(const std::vector<bool>& done) {
    std::string text;
    for (const bool d : done) {
        text += d ? 'x' : '-';
    }
    return text;
}

struct HandCase {
    const char* line;
    RunLine clue;
    const char* done;
};

TEST(DoneRuns, HandWorkedLines) {
    const HandCase cases[] = {
        {"????????", {{3, 0}, {2, 0}}, "--"},           // nothing marked
        {"?aaa?aa?", {{3, 0}, {2, 0}}, "xx"},           // the runs alone form the clue
        {"?aaa?a??", {{3, 0}, {2, 0}}, "--"},           // a run short
        {"aa.a????", {{2, 0}, {1, 0}, {3, 0}}, "x--"},  // the 1 is not closed yet
        {"aa.a.???", {{2, 0}, {1, 0}, {3, 0}}, "xx-"},
        {".aa?????", {{2, 0}, {1, 0}}, "--"},  // closed by an unknown cell: open
        {"????.aa.", {{1, 0}, {2, 0}}, "-x"},  // from the right end
        {"???????a", {{1, 0}, {1, 0}}, "--"},  // the edge closes one side only
        {"??????.a", {{1, 0}, {1, 0}}, "-x"},  // closed by a blank and the edge
        {"aaa..???", {{2, 0}, {1, 0}}, "--"},  // the marks break the clue
        {"a.a.a???", {{1, 0}, {2, 0}}, "x-"},  // the first 1 agrees, the next does not
        {"a.??????", {{1, 0}}, "x"},           // fixed from the start
        {"........", {{0, 0}}, "x"},           // no runs, none filled
        {"????????", {{0, 0}}, "x"},           // no runs: nothing filled is exact
        {"???a????", {{0, 0}}, "-"},
        {"", {{0, 0}}, "x"},
        {"ab.?????", {{1, 0}, {1, 1}, {2, 0}}, "xx-"},  // colours touch; closed by the blank
        {"ab??????", {{1, 0}, {1, 1}, {2, 0}}, "---"},  // a colour change is no blank
        {"?bb?", {{2, 0}}, "-"},                        // the right length, the wrong colour
    };
    for (const HandCase& c : cases) {
        EXPECT_EQ(flags(doneRuns(lineOf(c.line), c.clue, true)), c.done) << c.line;
    }
}

// In a black-and-white puzzle a cell's colour does not split its run.
TEST(DoneRuns, BlackAndWhiteIgnoresColours) {
    EXPECT_EQ(flags(doneRuns(lineOf("ab.?"), {{2, 0}}, false)), "x");
    EXPECT_EQ(flags(doneRuns(lineOf("ab.?"), {{2, 0}}, true)), "-");
}

// ---- The reference, written from the rule's words on text lines. ----

// The runs of a stretch of text: maximal stretches of one filled letter ('a' only, when colours
// do not count).
RunLine textRuns(const std::string& text, bool colorMode) {
    RunLine runs;
    char previous = '.';
    for (char c : text) {
        if (!colorMode && c == 'b') {
            c = 'a';
        }
        const bool filled = c == 'a' || c == 'b';
        if (filled && c == previous) {
            ++runs.back().length;
        } else if (filled) {
            runs.push_back({1, c == 'b' ? 1 : 0});
        }
        previous = filled ? c : '.';
    }
    return runs;
}

bool filledAt(const std::string& text, std::size_t i) {
    return text[i] == 'a' || text[i] == 'b';
}

// Runs 0..i are done when some stretch from the left edge to a filled cell t is all decided, the
// cell after t is a blank or the edge, and the stretch's runs are the clue's runs 0..i; the same
// from the right edge; and every run is done when the filled cells form exactly the clue.
std::string referenceFlags(const std::string& text, const RunLine& clue, bool colorMode) {
    const bool placeholder = clue.size() == 1 && clue[0].length == 0;
    const RunLine real = placeholder ? RunLine{} : clue;
    const std::size_t n = text.size();
    if (textRuns(text, colorMode) == real) {
        return std::string(clue.size(), 'x');
    }
    std::string done(clue.size(), '-');
    for (std::size_t i = 0; i < real.size(); ++i) {
        const RunLine head(real.begin(), real.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        const RunLine tail(real.begin() + static_cast<std::ptrdiff_t>(i), real.end());
        for (std::size_t t = 0; t < n; ++t) {
            const std::string before = text.substr(0, t + 1);
            const std::string after = text.substr(t);
            if (before.find('?') == std::string::npos && filledAt(text, t) &&
                (t + 1 == n || text[t + 1] == '.') && textRuns(before, colorMode) == head) {
                std::fill(done.begin(), done.begin() + static_cast<std::ptrdiff_t>(i) + 1, 'x');
            }
            if (after.find('?') == std::string::npos && filledAt(text, t) &&
                (t == 0 || text[t - 1] == '.') && textRuns(after, colorMode) == tail) {
                std::fill(done.begin() + static_cast<std::ptrdiff_t>(i), done.end(), 'x');
            }
        }
    }
    return done;
}

// Every text of n cells over the letters.
std::vector<std::string> allLines(std::size_t n, const std::string& letters) {
    std::vector<std::string> lines{""};
    for (std::size_t i = 0; i < n; ++i) {
        std::vector<std::string> longer;
        for (const std::string& line : lines) {
            for (const char c : letters) {
                longer.push_back(line + c);
            }
        }
        lines = longer;
    }
    return lines;
}

// Every clue whose runs fit n cells (a blank between runs of one colour), each run in any of
// `colors`, and the placeholder of a line without runs.
std::vector<RunLine> allClues(int n, int colors) {
    std::vector<RunLine> clues{{{0, 0}}};
    std::vector<RunLine> open{{}};
    while (!open.empty()) {
        std::vector<RunLine> next;
        for (const RunLine& prefix : open) {
            for (int length = 1; length <= n; ++length) {
                for (int color = 0; color < colors; ++color) {
                    RunLine longer = prefix;
                    longer.push_back({length, color});
                    int cells = 0;
                    for (std::size_t k = 0; k < longer.size(); ++k) {
                        cells += longer[k].length;
                        cells += k > 0 && longer[k].color == longer[k - 1].color ? 1 : 0;
                    }
                    if (cells <= n) {
                        clues.push_back(longer);
                        next.push_back(longer);
                    }
                }
            }
        }
        open = next;
    }
    return clues;
}

void checkAgainstReference(std::size_t longest, const std::string& letters, int colors,
                           bool colorMode) {
    for (std::size_t n = 0; n <= longest; ++n) {
        const std::vector<RunLine> clues = allClues(static_cast<int>(n), colors);
        for (const std::string& text : allLines(n, letters)) {
            const std::vector<Cell> line = lineOf(text);
            for (const RunLine& clue : clues) {
                ASSERT_EQ(flags(doneRuns(line, clue, colorMode)),
                          referenceFlags(text, clue, colorMode))
                    << "line \"" << text << "\", " << clue.size() << " runs, first "
                    << clue[0].length;
            }
        }
    }
}

TEST(DoneRuns, AgreesWithTheReferenceOnEveryBlackAndWhiteLineUpToEightCells) {
    checkAgainstReference(8, "?.a", 1, false);
}

TEST(DoneRuns, AgreesWithTheReferenceOnEveryTwoColourLineUpToFiveCells) {
    checkAgainstReference(5, "?.ab", 2, true);
}

}  // namespace
