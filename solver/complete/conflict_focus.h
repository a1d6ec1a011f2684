// Where the search's refutations have been lately: a score for each cell, which the branch
// rule follows on wide open boards (see Prober).
#pragma once

#include <cstdint>
#include <vector>

class ConflictFocus {
  public:
    explicit ConflictFocus(std::int32_t cells);

    // Raises the cell's score by `weight` times the current step; each raise makes the step
    // 1 / 0.95 times larger, so that older refutations fade against newer ones.
    void raise(std::int32_t cell, double weight);
    // The cell's score as a share of the highest one: from 0 to 1, and 0 before any raise.
    double share(std::int32_t cell) const;
    // True until the first raise.
    bool empty() const { return highest_ == 0; }

  private:
    std::size_t cells_;
    std::vector<double> scores_;  // empty until the first raise: many searches make none
    double step_ = 1;
    double highest_ = 0;
};
