// How much work one complete solve did, counted as it went: a figure that, unlike time, is the
// same on every machine and every run, so a change of the search shows as a change of count.
#pragma once

#include <cstdint>

struct SearchStats {
    std::int64_t nodes = 0;          // boards probed: the root and every guess that held
    std::int64_t guesses = 0;        // values tried on guessed cells, held or contradicted
    std::int64_t restarts = 0;       // times the search started over from the root
    std::int64_t nogoods = 0;        // refuted guess sets kept, so that no run proves them again
    std::int64_t probes = 0;         // cells probed, each of its values tried
    std::int64_t probesSkipped = 0;  // probes left out as their lines had not changed
    std::int64_t trialsCut = 0;      // probe trials stopped at their budget of line solves
    std::int64_t lineSolves = 0;     // lines solved by propagation, recalled ones included
    std::int64_t lineCacheHits = 0;  // of those, the ones answered from remembered results
    // Branch cells chosen, on wide open boards, where the refutations were rather than where
    // the trials settled the most.
    std::int64_t focusedBranches = 0;
};
