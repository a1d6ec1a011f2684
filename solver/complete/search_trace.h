// What the search does, step by step, for a puzzle maker who wants to see why a puzzle is hard:
// the search tells an observer each step as it takes it.
#pragma once

#include <cstdint>

#include "solver/complete/cell_values.h"

// Each call reports one step; `settled` counts the cells it settled, its propagation included,
// and `held` is false when the step ended in a contradiction.
class SearchTrace {
  public:
    virtual ~SearchTrace() = default;

    // Line logic on the board as given, before any probe or guess.
    virtual void lineLogic(std::int32_t settled, bool held) = 0;
    // A probe's trial of `value` at `cell` contradicted, so the cell lost that value.
    virtual void probeRuledOut(std::int32_t cell, ValueMask value, std::int32_t settled,
                               bool held) = 0;
    // Every trial of the probe at `cell` narrowed `agreed` other cells the same way.
    virtual void probeAgreed(std::int32_t cell, std::int32_t agreed, std::int32_t settled,
                             bool held) = 0;
    // A guess of `value` at `cell`, `depth` guesses deep (from 1).
    virtual void guess(std::int32_t depth, std::int32_t cell, ValueMask value, std::int32_t settled,
                       bool held) = 0;
    // The search starts over from the root (`restart` counts from 1) after `nodes` nodes.
    virtual void restart(std::int64_t restart, std::int64_t nodes) = 0;
    // The search found its `count`th answer (from 1), `depth` guesses deep.
    virtual void answer(std::int32_t count, std::int32_t depth) = 0;
};
