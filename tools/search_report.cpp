// The check command's counts and trace lines.
#include "tools/search_report.h"

#include "puzzle/grid_text.h"
#include "solver/complete/board_cells.h"

// gradeCommand prints these lines too, after its stars line, so a renamed label changes that
// output as well.
void printSearchStats(std::ostream& out, const SearchStats& stats) {
    out << "nodes: " << stats.nodes << '\n'
        << "guesses: " << stats.guesses << '\n'
        << "restarts: " << stats.restarts << '\n'
        << "probes: " << stats.probes << '\n'
        << "probes_skipped: " << stats.probesSkipped << '\n'
        << "line_solves: " << stats.lineSolves << '\n'
        << "line_cache_hits: " << stats.lineCacheHits << '\n'
        << "nogoods: " << stats.nogoods << '\n'
        << "focused_branches: " << stats.focusedBranches << '\n';
}

// Cells are numbered row by row: with width_ 10, cell 23 is row 2 column 3.
void PrintedTrace::cellName(std::int32_t cell) {
    out_ << "row " << cell / width_ << " column " << cell % width_;
}

// Ends the line its caller began, newline included, so it has to be called last. When held is
// false the settled count is dropped and only the contradiction is shown.
void PrintedTrace::outcome(std::int32_t settled, bool held) {
    if (held) {
        out_ << settled << (settled == 1 ? " cell" : " cells") << " settled\n";
    } else {
        out_ << "contradiction\n";
    }
}

char PrintedTrace::valueCharacter(ValueMask value) const {
    return gridCharacterOfCell(cellOfValue(value), colorMode_);
}

void PrintedTrace::lineLogic(std::int32_t settled, bool held) {
    out_ << "lines: ";
    outcome(settled, held);
}

// With width_ 10, cell 23, a value shown as # and 4 cells settled, the line is `probe row 2 column
// 3: # fails; 4 cells settled`.
void PrintedTrace::probeRuledOut(std::int32_t cell, ValueMask value, std::int32_t settled,
                                 bool held) {
    out_ << "probe ";
    cellName(cell);
    out_ << ": " << valueCharacter(value) << " fails; ";
    outcome(settled, held);
}

// Two counts share the line: agreed is written here, settled by outcome, and each picks its own
// singular or plural.
void PrintedTrace::probeAgreed(std::int32_t cell, std::int32_t agreed, std::int32_t settled,
                               bool held) {
    out_ << "probe ";
    cellName(cell);
    out_ << ": every way agrees on " << agreed << (agreed == 1 ? " cell; " : " cells; ");
    outcome(settled, held);
}

void PrintedTrace::guess(std::int32_t depth, std::int32_t cell, ValueMask value,
                         std::int32_t settled, bool held) {
    out_ << "guess " << depth << ": ";
    cellName(cell);
    out_ << " = " << valueCharacter(value) << "; ";
    outcome(settled, held);
}

// Takes no held flag, so it ends its own line instead of going through outcome.
void PrintedTrace::restart(std::int64_t restart, std::int64_t nodes) {
    out_ << "restart " << restart << " after " << nodes << " nodes\n";
}

void PrintedTrace::answer(std::int32_t count, std::int32_t depth) {
    out_ << "answer " << count << " at depth " << depth << '\n';
}
