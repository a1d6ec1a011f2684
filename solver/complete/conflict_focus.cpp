// Scores that fade by growing the step rather than by shrinking every score: a raise costs
// the same on a board of 90,000 cells as on one of 100.
#include "solver/complete/conflict_focus.h"

#include <algorithm>
#include <cassert>

namespace {

constexpr double fading = 0.95;
// Before the scores could overflow they are all scaled down at once; shares are unchanged.
constexpr double largestStep = 1e100;

}  // namespace

ConflictFocus::ConflictFocus(std::int32_t cells) : cells_(static_cast<std::size_t>(cells)) {}

void ConflictFocus::raise(std::int32_t cell, double weight) {
    assert(cell >= 0 && static_cast<std::size_t>(cell) < cells_ && weight > 0);
    scores_.resize(cells_, 0);
    double& score = scores_[static_cast<std::size_t>(cell)];
    score += weight * step_;
    highest_ = std::max(highest_, score);
    step_ /= fading;
    if (step_ > largestStep) {
        for (double& each : scores_) {
            each /= largestStep;
        }
        step_ /= largestStep;
        highest_ /= largestStep;
    }
}

double ConflictFocus::share(std::int32_t cell) const {
    assert(cell >= 0 && static_cast<std::size_t>(cell) < cells_);
    return empty() ? 0 : scores_[static_cast<std::size_t>(cell)] / highest_;
}
