// The run pattern's automaton and the window of places each of its states can be in.
#include "solver/complete/line_automaton.h"

#include <algorithm>
#include <climits>

std::vector<AutomatonState> lineAutomaton(const RunLine& runs) {
    std::vector<AutomatonState> states;
    const std::size_t count = runs.size();
    for (std::size_t run = 0; run <= count; ++run) {
        const auto gap = static_cast<std::int32_t>(states.size());
        states.push_back({blankLetter, run == count, {{blankLetter, gap}}, 0, 0});
        if (run == count) {
            break;
        }
        states.back().moves.push_back({runs[run].color, gap + 1});
        for (std::int32_t cell = 1; cell <= runs[run].length; ++cell) {
            const auto here = static_cast<std::int32_t>(states.size());
            const bool last = cell == runs[run].length;
            states.push_back({runs[run].color, last && run + 1 == count, {}, 0, 0});
            if (!last) {
                states.back().moves.push_back({runs[run].color, here + 1});
                continue;
            }
            // The gap after the run, or straight into the next run when its colour differs.
            states.back().moves.push_back({blankLetter, here + 1});
            if (run + 1 < count && runs[run + 1].color != runs[run].color) {
                states.back().moves.push_back({runs[run + 1].color, here + 2});
            }
        }
    }
    // Moves only lead on, so one pass forward and one back find the fewest cells.
    constexpr std::int32_t never = INT_MAX / 2;
    for (std::size_t p = 1; p < states.size(); ++p) {
        states[p].earliest = never;
    }
    for (std::size_t p = 0; p < states.size(); ++p) {
        for (const AutomatonMove& move : states[p].moves) {
            AutomatonState& target = states[static_cast<std::size_t>(move.target)];
            if (static_cast<std::size_t>(move.target) != p) {
                target.earliest = std::min(target.earliest, states[p].earliest + 1);
            }
        }
    }
    for (std::size_t p = states.size(); p-- > 0;) {
        AutomatonState& state = states[p];
        state.fewestToEnd = state.accepting ? 0 : never;
        for (const AutomatonMove& move : state.moves) {
            if (static_cast<std::size_t>(move.target) != p) {
                state.fewestToEnd =
                    std::min(state.fewestToEnd,
                             states[static_cast<std::size_t>(move.target)].fewestToEnd + 1);
            }
        }
    }
    return states;
}
