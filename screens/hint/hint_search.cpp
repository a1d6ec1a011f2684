// The hint's order of choices, from a wrong mark down to a cell of the answer, and its words.
#include "screens/hint/hint_search.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "screens/hint/hint_lines.h"
#include "screens/hint/hint_probe.h"
#include "solver/complete/board_cells.h"
#include "solver/complete/complete_search.h"
#include "solver/complete/complete_solver.h"

namespace {

// Colours count only in colour puzzles; a black-and-white board may hold any.
bool sameValue(const Cell& a, const Cell& b, bool colorMode) {
    // States are compared first, so by the time colours are looked at both cells are filled. Two
    // blank or two unknown cells are equal whatever colour they hold.
    return a.state == b.state && (a.state != CellState::Filled || !colorMode || a.color == b.color);
}

std::string cellName(std::int32_t index, std::int32_t width) {
    // The index runs in reading order from 0, while the player counts from 1: with width 5, index
    // 13 gives 13 / 5 = 2 and 13 % 5 = 3, so "row 3, column 4".
    return "row " + std::to_string(index / width + 1) + ", column " +
           std::to_string(index % width + 1);
}

// "filled", "filled in colour 3" or "blank", as the player reads a cell's value.
std::string valueName(const Cell& value, bool colorMode) {
    if (value.state != CellState::Filled) {
        return "blank";
    }
    return colorMode ? "filled in colour " + std::to_string(value.color) : "filled";
}

std::string capitalised(std::string text) {
    // Empty text is tested before its first character is read, and text that does not start with a
    // to z comes back unchanged.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

// Leaves `line` at -1 and `cells` empty, which is already right for a step that shows nothing; the
// other callers fill them in afterwards.
HintStep stepOf(HintKind kind, std::string text) {
    HintStep step;
    step.kind = kind;
    step.text = std::move(text);
    return step;
}

HintStep notInTime() {
    return stepOf(HintKind::NotInTime, "No hint found in time");
}

// Lets findHint tell marks that may be wrong from clues that fail by themselves: on an unmarked
// board only the clues can be at fault.
bool anyMark(const CellGrid& board) {
    for (const Cell& cell : board) {
        if (cell.state != CellState::Unknown) {
            return true;
        }
    }
    return false;
}

// The complete solver's answer within the deadline, which its building and search both watch.
CompleteAnswer solveWithin(const CompletePuzzle& puzzle, const CellGrid& givens,
                           const Deadline& deadline) {
    CompleteSearch search(puzzle, givens, CompleteOptions(), deadline);
    search.goOn(deadline);
    return search.answer();
}

// The first mark in reading order that differs from an answer of the clues alone.
HintStep correction(const HintQuestion& question, const Deadline& deadline) {
    // No givens are passed, so the player's marks cannot constrain this search and its answer can
    // be held against them.
    const CompleteAnswer free = solveWithin(question.puzzle, {}, deadline);
    // Tested before the solutions are counted: a search that ended undecided may have none to
    // show, and that must not be told as clues without an answer.
    if (free.verdict == Verdict::Unknown) {
        return notInTime();
    }
    if (free.solutions.empty()) {
        return stepOf(HintKind::NoAnswer, "No hint: these clues have no answer");
    }
    const CellGrid& answer = free.solutions[0];
    const bool colorMode = question.puzzle.colorMode;
    for (std::size_t i = 0; i < answer.size(); ++i) {
        const Cell& mark = question.board[i];
        // Unknown cells are passed over, since a cell left open contradicts nothing.
        if (mark.state != CellState::Unknown && !sameValue(mark, answer[i], colorMode)) {
            const auto index = static_cast<std::int32_t>(i);
            HintStep step = stepOf(HintKind::Correction,
                                   capitalised(cellName(index, question.puzzle.width)) +
                                       " was wrong: it is " + valueName(answer[i], colorMode));
            step.cells.push_back(HintCell{index, answer[i]});
            return step;
        }
    }
    // Every mark agrees with that answer, yet none keeps them all: cannot happen, but say so.
    return stepOf(HintKind::NoAnswer, "No hint: your marks fit no answer");
}

std::int32_t distanceTo(std::int32_t index, std::int32_t width, BoardCell near) {
    // Steps along rows plus steps along columns: with width 10, index 23 is row 2, column 3, so
    // from row 4, column 1 it is 2 + 2 = 4 away.
    return std::abs(index / width - near.row) + std::abs(index % width - near.column);
}

// The unknown cell nearest the last worked one whose value `shared` settles, from the solver.
HintStep answerCell(const HintQuestion& question, const CompleteAnswer& answer) {
    // A unique answer gives a value for the whole board; otherwise only the cells in `settled`
    // that are not Unknown can be shown.
    const CellGrid& shared =
        answer.verdict == Verdict::Unique ? answer.solutions[0] : answer.settled;
    const std::int32_t width = question.puzzle.width;
    std::int32_t best = -1;
    std::int32_t bestDistance = std::numeric_limits<std::int32_t>::max();
    for (std::size_t i = 0; i < shared.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        const std::int32_t distance = distanceTo(index, width, question.lastWorked);
        // The strict comparison keeps the earlier cell in reading order when two are equally near.
        if (question.board[i].state == CellState::Unknown &&
            shared[i].state != CellState::Unknown && distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
    }
    if (best < 0) {
        return stepOf(HintKind::NoSingleAnswer, "No hint: this puzzle has no single answer");
    }
    const Cell& value = shared[static_cast<std::size_t>(best)];
    HintStep step =
        stepOf(HintKind::Answer, capitalised(cellName(best, width)) + " is " +
                                     valueName(value, question.puzzle.colorMode) +
                                     " in every answer (no single line or trial shows it)");
    step.cells.push_back(HintCell{best, value});
    return step;
}

}  // namespace

std::string lineName(std::int32_t line, std::int32_t height) {
    return line < height ? "Row " + std::to_string(line + 1)
                         : "Column " + std::to_string(line - height + 1);
}

HintStep findHint(const HintQuestion& question, const Deadline& deadline) {
    const CompletePuzzle& puzzle = question.puzzle;
    if (puzzle.unpaintable) {
        return stepOf(HintKind::NoAnswer, "No hint: these clues have no answer");
    }
    if (deadline.passed()) {
        return notInTime();
    }
    // Wrong marks first; that search may take half the time, since a line is quick to find.
    CompleteAnswer marked =
        solveWithin(puzzle, question.board, Deadline(deadline, deadline.secondsLeft() / 2));
    // Only a proven None stops here. Unknown, when half the time was not enough, goes on to the
    // lines and probes and is taken up again at the end.
    if (marked.verdict == Verdict::None) {
        // The correction gets the whole deadline, so whatever the first search left of it is
        // available for solving the clues alone.
        return anyMark(question.board)
                   ? correction(question, deadline)
                   : stepOf(HintKind::NoAnswer, "No hint: these clues have no answer");
    }
    // The search for wrong marks may have ended at the stop: the board's values alone take
    // milliseconds on the largest boards.
    if (deadline.passed()) {
        return notInTime();
    }

    const std::vector<ValueMask> values = markedValues(question.board, puzzle);
    bool unknownLeft = false;
    for (const ValueMask value : values) {
        unknownLeft = unknownLeft || !isSettled(value);
    }
    if (!unknownLeft) {
        return stepOf(HintKind::NothingLeft, "No hint: every cell is shown");
    }

    const SettlingLine line = simplestSettlingLine(puzzle, values, question.lastWorked, deadline);
    // Looked at before the result is used: a search cut short may have missed a simpler line, or
    // report none where there is one.
    if (deadline.passed()) {
        return notInTime();
    }
    if (line.line >= 0) {
        const std::size_t count = line.cells.size();
        HintStep step = stepOf(HintKind::Line,
                               lineName(line.line, puzzle.height) + ": " + std::to_string(count) +
                                   (count == 1 ? " cell follows" : " cells follow") +
                                   " from its clue and your marks");
        step.line = line.line;
        // `cells` and `values` run in parallel, so one index pairs each cell with its value.
        for (std::size_t i = 0; i < count; ++i) {
            step.cells.push_back(HintCell{line.cells[i], cellOfValue(line.values[i])});
        }
        return step;
    }

    // Reached only when no single line settles a cell, so the simpler reason is preferred.
    const ProvenCell proven = firstProvenCell(puzzle, values, question.lastWorked, deadline);
    if (deadline.passed()) {
        return notInTime();
    }
    if (proven.cell >= 0) {
        std::string failed = lineName(proven.failedLine, puzzle.height);
        // lineName starts with "R" or "C", so shifting one letter is enough to put the name
        // mid-sentence: "Row 7" becomes "row 7".
        failed[0] = static_cast<char>(failed[0] - 'A' + 'a');
        HintStep step =
            stepOf(HintKind::Probe, "If " + cellName(proven.cell, puzzle.width) + " were " +
                                        valueName(cellOfValue(proven.ruledOut), puzzle.colorMode) +
                                        ", " + failed + " could not be completed");
        // The text argues from the value ruled out, while the step sets the one that remains;
        // `line` marks where the contradiction shows, which need not be a line through the cell.
        step.line = proven.failedLine;
        step.cells.push_back(HintCell{proven.cell, cellOfValue(proven.value)});
        return step;
    }

    // The first search is repeated only if it was undecided, now with all the time left instead of
    // half. A verdict it already reached is used as it stands.
    if (marked.verdict == Verdict::Unknown) {
        marked = solveWithin(puzzle, question.board, deadline);
    }
    if (marked.verdict == Verdict::Unknown) {
        return notInTime();
    }
    if (marked.verdict == Verdict::None) {
        return stepOf(HintKind::NoAnswer, "No hint: these clues have no answer");
    }
    return answerCell(question, marked);
}
