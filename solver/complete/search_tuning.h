// The complete search's budgets and thresholds in one record: the search's own values by
// default, which tests change so that tiny boards do what only large ones do otherwise.
#pragma once

#include <cstdint>

// The nodes the search's first run may visit before it starts over; each run may visit twice
// as many as the one before, so the last one always runs to its end.
constexpr std::int64_t firstRunNodes = 64;

// A board is wide open when the best guess's strongest trial settles under this share of its
// unsettled cells; the search then branches where its refutations were (see Prober).
constexpr double wideOpenShare = 0.003;
// A share no trial reaches, so that every board counts as wide open: tests use it, so that
// small boards follow their refutations too.
constexpr double everyBoardWideOpen = 1e9;

struct SearchTuning {
    std::int64_t firstRun = firstRunNodes;  // the first run's budget of nodes
    // A probe trial's budget of line solves when not negative; else trialSolvesFor the
    // board's size.
    std::int64_t trialSolves = -1;
    double wideOpen = wideOpenShare;  // the share under which a board is wide open
};
