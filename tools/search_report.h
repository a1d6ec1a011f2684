// What grilo-cli check prints of the complete solver's work: its counts, and a trace of its
// steps, one line each.
#pragma once

#include <cstdint>
#include <ostream>

#include "solver/complete/search_stats.h"
#include "solver/complete/search_trace.h"

// The counts as `name: N` lines, in a fixed order, so scripts can read them.
void printSearchStats(std::ostream& out, const SearchStats& stats);

// Writes each step of the search as one line as it is taken; cells are named by row and
// column from 0, values in grid-text characters of the puzzle's mode.
class PrintedTrace : public SearchTrace {
  public:
    PrintedTrace(std::ostream& out, std::int32_t width, bool colorMode)
        : out_(out), width_(width), colorMode_(colorMode) {}

    void lineLogic(std::int32_t settled, bool held) override;
    void probeRuledOut(std::int32_t cell, ValueMask value, std::int32_t settled,
                       bool held) override;
    void probeAgreed(std::int32_t cell, std::int32_t agreed, std::int32_t settled,
                     bool held) override;
    void guess(std::int32_t depth, std::int32_t cell, ValueMask value, std::int32_t settled,
               bool held) override;
    void restart(std::int64_t restart, std::int64_t nodes) override;
    void answer(std::int32_t count, std::int32_t depth) override;

  private:
    void cellName(std::int32_t cell);
    void outcome(std::int32_t settled, bool held);
    char valueCharacter(ValueMask value) const;

    std::ostream& out_;
    std::int32_t width_;
    bool colorMode_;
};
