// The puzzle as clauses for CaDiCaL. Each cell has one variable per colour both its lines' clues
// use (black-and-white: one, "filled"); blank is none of them. Each line's clue is read as an
// automaton whose states are the positions in its run pattern: a gap before, between or after
// the runs, or the k-th cell of a run. A variable says "after the line's first i cells the
// automaton is in state p", made only where p can be at i (its earliest and latest places).
// The clauses say, both ways, that a state at i leads on to a state at i + 1 by the cell's
// value and is reached from a state at i - 1, and that a cell's value is had by some state
// reached through it; so unit propagation rules out, in a line, every state and value that no
// placement of its runs has, as the exact line solver does.
#include "bench/sat_check.h"

#include <algorithm>
#include <cadical.hpp>
#include <climits>

#include "solver/complete/deadline.h"

namespace {

constexpr std::int32_t blank = -1;  // the letter of a gap state and the value of a blank cell

struct Transition {
    std::int32_t value;   // the cell's value it reads: a colour, or blank
    std::int32_t target;  // the state it leads to
};

struct State {
    std::int32_t letter;  // the value every transition into it reads
    bool accepting;
    std::vector<Transition> out;
};

// The automaton of a line's runs, states in the order of the pattern.
std::vector<State> automatonOf(const std::vector<CompleteRun>& runs) {
    std::vector<State> states;
    const std::size_t count = runs.size();
    for (std::size_t run = 0; run <= count; ++run) {
        const std::int32_t gap = static_cast<std::int32_t>(states.size());
        states.push_back({blank, run == count, {{blank, gap}}});
        if (run == count) {
            break;
        }
        states[static_cast<std::size_t>(gap)].out.push_back({runs[run].color, gap + 1});
        for (std::int32_t cell = 1; cell <= runs[run].length; ++cell) {
            const std::int32_t here = static_cast<std::int32_t>(states.size());
            const bool last = cell == runs[run].length;
            states.push_back({runs[run].color, last && run + 1 == count, {}});
            if (!last) {
                states.back().out.push_back({runs[run].color, here + 1});
                continue;
            }
            // The gap after the run, or straight into the next run when its colour differs.
            states.back().out.push_back({blank, here + 1});
            if (run + 1 < count && runs[run + 1].color != runs[run].color) {
                states.back().out.push_back({runs[run + 1].color, here + 2});
            }
        }
    }
    return states;
}

class Encoder {
  public:
    Encoder(const CompletePuzzle& puzzle, CaDiCaL::Solver& solver, SatCheck& sizes)
        : puzzle_(puzzle), solver_(solver), sizes_(sizes) {}

    // Every clause of the puzzle, the givens' among them.
    void encode(const CellGrid& givens) {
        makeCellVariables();
        for (std::size_t line = 0; line < puzzle_.lines.size(); ++line) {
            encodeLine(cellsOfLine(static_cast<std::int32_t>(line)), puzzle_.lines[line]);
        }
        for (std::size_t cell = 0; cell < givens.size(); ++cell) {
            if (givens[cell].state == CellState::Filled) {
                addClause({valueLiteral(static_cast<std::int32_t>(cell), givens[cell].color)});
            } else if (givens[cell].state == CellState::Empty) {
                for (const ColourVariable& each : colours_[cell]) {
                    addClause({-each.variable});
                }
            }
        }
    }

    // The answer the solver has found.
    CellGrid answer() const {
        CellGrid cells(colours_.size(), Cell{CellState::Empty, 0, 0});
        for (std::size_t cell = 0; cell < colours_.size(); ++cell) {
            for (const ColourVariable& each : colours_[cell]) {
                if (solver_.val(each.variable) > 0) {
                    cells[cell] = Cell{CellState::Filled, each.colour, 0};
                }
            }
        }
        return cells;
    }

    // Rules out the answer: some cell must differ from it.
    void forbid(const CellGrid& answer) {
        std::vector<int> clause;
        for (std::size_t cell = 0; cell < colours_.size(); ++cell) {
            for (const ColourVariable& each : colours_[cell]) {
                const bool has =
                    answer[cell].state == CellState::Filled && answer[cell].color == each.colour;
                if (has || answer[cell].state == CellState::Empty) {
                    clause.push_back(has ? -each.variable : each.variable);
                }
            }
        }
        addClause(clause);
    }

  private:
    struct ColourVariable {
        std::int32_t colour;
        int variable;
    };

    std::vector<std::int32_t> cellsOfLine(std::int32_t line) const {
        std::vector<std::int32_t> cells;
        if (line < puzzle_.height) {
            for (std::int32_t column = 0; column < puzzle_.width; ++column) {
                cells.push_back(line * puzzle_.width + column);
            }
        } else {
            for (std::int32_t row = 0; row < puzzle_.height; ++row) {
                cells.push_back(row * puzzle_.width + line - puzzle_.height);
            }
        }
        return cells;
    }

    static std::vector<std::int32_t> coloursOf(const std::vector<CompleteRun>& runs) {
        std::vector<std::int32_t> colours;
        for (const CompleteRun& run : runs) {
            if (std::find(colours.begin(), colours.end(), run.color) == colours.end()) {
                colours.push_back(run.color);
            }
        }
        return colours;
    }

    // A variable for each colour both of a cell's lines use, at most one of them true.
    void makeCellVariables() {
        colours_.assign(static_cast<std::size_t>(puzzle_.width) * puzzle_.height, {});
        for (std::int32_t row = 0; row < puzzle_.height; ++row) {
            const std::vector<std::int32_t> rowColours =
                coloursOf(puzzle_.lines[static_cast<std::size_t>(row)]);
            for (std::int32_t column = 0; column < puzzle_.width; ++column) {
                const std::vector<std::int32_t> columnColours =
                    coloursOf(puzzle_.lines[static_cast<std::size_t>(puzzle_.height + column)]);
                auto& cell = colours_[static_cast<std::size_t>(row * puzzle_.width + column)];
                for (const std::int32_t colour : rowColours) {
                    if (std::find(columnColours.begin(), columnColours.end(), colour) !=
                        columnColours.end()) {
                        cell.push_back({colour, newVariable()});
                    }
                }
                for (std::size_t a = 0; a < cell.size(); ++a) {
                    for (std::size_t b = a + 1; b < cell.size(); ++b) {
                        addClause({-cell[a].variable, -cell[b].variable});
                    }
                }
            }
        }
    }

    int newVariable() {
        ++sizes_.variables;
        return static_cast<int>(sizes_.variables);
    }

    void addClause(const std::vector<int>& clause) {
        for (const int literal : clause) {
            solver_.add(literal);
        }
        solver_.add(0);
        ++sizes_.clauses;
        sizes_.literals += static_cast<std::int64_t>(clause.size());
    }

    // The literal "the cell has this colour", 0 when no variable stands for it (never true).
    int valueLiteral(std::int32_t cell, std::int32_t colour) const {
        for (const ColourVariable& each : colours_[static_cast<std::size_t>(cell)]) {
            if (each.colour == colour) {
                return each.variable;
            }
        }
        return 0;
    }

    // Appends to the clause the literals that say "the cell does not have the value": for a
    // colour its variable's negation (none when it has none), for blank every colour's variable.
    void pushNotValue(std::vector<int>& clause, std::int32_t cell, std::int32_t value) const {
        if (value != blank) {
            const int literal = valueLiteral(cell, value);
            if (literal != 0) {
                clause.push_back(-literal);
            }
            return;
        }
        for (const ColourVariable& each : colours_[static_cast<std::size_t>(cell)]) {
            clause.push_back(each.variable);
        }
    }

    // Clauses that say "the state variable (when true) implies the cell has the value".
    void addStateHasValue(int state, std::int32_t cell, std::int32_t value) {
        if (value != blank) {
            const int literal = valueLiteral(cell, value);
            addClause(literal == 0 ? std::vector<int>{-state} : std::vector<int>{-state, literal});
            return;
        }
        for (const ColourVariable& each : colours_[static_cast<std::size_t>(cell)]) {
            addClause({-state, -each.variable});
        }
    }

    void encodeLine(const std::vector<std::int32_t>& cells, const std::vector<CompleteRun>& runs) {
        const std::vector<State> states = automatonOf(runs);
        const std::int32_t length = static_cast<std::int32_t>(cells.size());
        const std::int32_t count = static_cast<std::int32_t>(states.size());
        // The fewest cells that reach each state from the start, and that lead from it to an
        // accepting one: the window of places where it can be.
        std::vector<std::int32_t> earliest(states.size(), INT_MAX / 2);
        std::vector<std::int32_t> toEnd(states.size(), INT_MAX / 2);
        earliest[0] = 0;
        for (std::int32_t p = 0; p < count; ++p) {
            for (const Transition& move : states[static_cast<std::size_t>(p)].out) {
                if (move.target != p) {
                    earliest[static_cast<std::size_t>(move.target)] =
                        std::min(earliest[static_cast<std::size_t>(move.target)],
                                 earliest[static_cast<std::size_t>(p)] + 1);
                }
            }
        }
        for (std::int32_t p = count; p-- > 0;) {
            const State& state = states[static_cast<std::size_t>(p)];
            std::int32_t& steps = toEnd[static_cast<std::size_t>(p)];
            steps = state.accepting ? 0 : steps;
            for (const Transition& move : state.out) {
                if (move.target != p) {
                    steps = std::min(steps, toEnd[static_cast<std::size_t>(move.target)] + 1);
                }
            }
        }
        // at[i][p]: the variable of state p after i cells, 0 where p cannot be.
        std::vector<std::vector<int>> at(static_cast<std::size_t>(length) + 1,
                                         std::vector<int>(states.size(), 0));
        for (std::int32_t i = 0; i <= length; ++i) {
            for (std::int32_t p = 0; p < count; ++p) {
                if (earliest[static_cast<std::size_t>(p)] <= i &&
                    i <= length - toEnd[static_cast<std::size_t>(p)]) {
                    at[static_cast<std::size_t>(i)][static_cast<std::size_t>(p)] = newVariable();
                }
            }
        }
        addClause(at[0][0] == 0 ? std::vector<int>{} : std::vector<int>{at[0][0]});
        std::vector<int> ends;
        for (const int variable : at[static_cast<std::size_t>(length)]) {
            if (variable != 0) {
                ends.push_back(variable);
            }
        }
        addClause(ends);
        for (std::int32_t i = 0; i < length; ++i) {
            encodeStep(states, at[static_cast<std::size_t>(i)], at[static_cast<std::size_t>(i) + 1],
                       cells[static_cast<std::size_t>(i)]);
        }
    }

    // The clauses between the states before a cell and after it.
    void encodeStep(const std::vector<State>& states, const std::vector<int>& before,
                    const std::vector<int>& after, std::int32_t cell) {
        std::vector<std::int32_t> values{blank};
        for (const ColourVariable& each : colours_[static_cast<std::size_t>(cell)]) {
            values.push_back(each.colour);
        }
        std::vector<int> clause;
        for (std::size_t p = 0; p < states.size(); ++p) {
            if (before[p] == 0) {
                continue;
            }
            // Forward: some state follows; and by each value, one that value leads to.
            clause.assign(1, -before[p]);
            for (const Transition& move : states[p].out) {
                if (after[static_cast<std::size_t>(move.target)] != 0) {
                    clause.push_back(after[static_cast<std::size_t>(move.target)]);
                }
            }
            addClause(clause);
            const std::size_t anyValue = clause.size();
            for (const std::int32_t value : values) {
                clause.assign(1, -before[p]);
                pushNotValue(clause, cell, value);
                const std::size_t prefix = clause.size();
                for (const Transition& move : states[p].out) {
                    if (move.value == value && after[static_cast<std::size_t>(move.target)] != 0) {
                        clause.push_back(after[static_cast<std::size_t>(move.target)]);
                    }
                }
                if (clause.size() - prefix + 1 < anyValue) {
                    addClause(clause);
                }
            }
        }
        for (std::size_t p = 0; p < states.size(); ++p) {
            if (after[p] == 0) {
                continue;
            }
            // Backward: some state before leads here; and the cell has the state's letter.
            clause.assign(1, -after[p]);
            for (std::size_t source = 0; source < states.size(); ++source) {
                for (const Transition& move : states[source].out) {
                    if (static_cast<std::size_t>(move.target) == p && before[source] != 0) {
                        clause.push_back(before[source]);
                    }
                }
            }
            addClause(clause);
            addStateHasValue(after[p], cell, states[p].letter);
        }
        // Each value the cell may have is read by some state after it.
        for (const std::int32_t value : values) {
            clause.clear();
            pushNotValue(clause, cell, value);
            for (std::size_t p = 0; p < states.size(); ++p) {
                if (after[p] != 0 && states[p].letter == value) {
                    clause.push_back(after[p]);
                }
            }
            addClause(clause);
        }
    }

    const CompletePuzzle& puzzle_;
    CaDiCaL::Solver& solver_;
    SatCheck& sizes_;
    std::vector<std::vector<ColourVariable>> colours_;  // each cell's colour variables
};

class DeadlineTerminator : public CaDiCaL::Terminator {
  public:
    explicit DeadlineTerminator(const Deadline& deadline) : deadline_(deadline) {}
    bool terminate() override { return deadline_.passed(); }

  private:
    const Deadline& deadline_;
};

}  // namespace

SatCheck checkBySat(const CompletePuzzle& puzzle, const CellGrid& givens, double maxSeconds,
                    const std::atomic<bool>* stop) {
    SatCheck check;
    check.verdict = Verdict::None;
    if (puzzle.unpaintable ||
        (!givens.empty() &&
         givens.size() != static_cast<std::size_t>(puzzle.width) * puzzle.height)) {
        return check;
    }
    CaDiCaL::Solver solver;
    solver.set("quiet", 1);
    Encoder encoder(puzzle, solver, check);
    encoder.encode(givens);
    const Deadline deadline(maxSeconds, stop);
    DeadlineTerminator terminator(deadline);
    solver.connect_terminator(&terminator);
    for (int round = 0; round < 2; ++round) {
        const int result = solver.solve();
        if (result != 10 && result != 20) {
            check.verdict = Verdict::Unknown;
            check.solutions.clear();
            break;
        }
        if (result == 20) {
            check.verdict = check.solutions.empty()       ? Verdict::None
                            : check.solutions.size() == 1 ? Verdict::Unique
                                                          : Verdict::Several;
            break;
        }
        check.solutions.push_back(encoder.answer());
        check.verdict = Verdict::Several;
        encoder.forbid(check.solutions.back());
    }
    solver.disconnect_terminator();
    return check;
}
