// The SAT check's place in the portfolio, and the size of its encoding.
#include "solver/complete/sat_member.h"

#include <algorithm>

#include "solver/complete/line_automaton.h"
#include "solver/complete/sat_check.h"

// Adds up, for each line's automaton, the positions at which each state can stand: from `earliest`
// to length - fewestToEnd. With length 10, earliest 2 and fewestToEnd 3 that is positions 2 to 7,
// so 10 - 3 - 2 + 1 = 6 variables.
std::int64_t satStateVariables(const CompletePuzzle& puzzle) {
    if (puzzle.unpaintable) {
        return 0;
    }
    std::int64_t variables = 0;
    for (std::size_t line = 0; line < puzzle.lines.size(); ++line) {
        // Rows come first in `lines`, and a row is as long as the board is wide.
        const std::int32_t length =
            static_cast<std::int32_t>(line) < puzzle.height ? puzzle.width : puzzle.height;
        for (const AutomatonState& state : lineAutomaton(puzzle.lines[line])) {
            // A state that fits nowhere on the line counts 0 rather than taking away from the sum.
            variables += std::max(0, length - state.fewestToEnd - state.earliest + 1);
        }
    }
    return variables;
}

// The clues are walked last, so only the one variant that could run the check pays for it. `jobs
// >= 2` also rules out 0, where the unsigned jobs - 1 would wrap.
bool portfolioRunsSat(const CompletePuzzle& puzzle, unsigned variant, unsigned jobs) {
    return satCheckBuiltIn() && jobs >= 2 && variant == jobs - 1 &&
           satStateVariables(puzzle) <= maxSatStateVariables;
}
