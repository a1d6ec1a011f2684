// The puzzle as clauses for CaDiCaL. Each cell has one variable per colour both its lines' clues
// use (black-and-white: one, "filled"); blank is none of them. A variable per line, place and
// automaton state says "after the line's first i cells its automaton is in state p", made only
// where p can be at i. The clauses say, both ways, that a state at i leads on to a state at
// i + 1 by the cell's value and is reached from a state at i - 1 by a move that reads the
// state's letter, and that each value a cell has is read by some state after it; so unit
// propagation alone rules out, in a line, every state and value that no placement of its runs
// has, as the exact line solver does. The search's probing has no match here: CaDiCaL's own
// conflict learning stands in for it.
#include "solver/complete/sat_check.h"

#include <algorithm>
#include <cadical.hpp>

#include "solver/complete/deadline.h"
#include "solver/complete/line_automaton.h"

namespace {

class Encoder {
  public:
    Encoder(const CompletePuzzle& puzzle, CaDiCaL::Solver& solver, SatEncodingSize& sizes)
        : puzzle_(puzzle), solver_(solver), sizes_(sizes) {}

    // Every clause of the puzzle, the givens' among them; false, with only some of them, once
    // the deadline has passed (looked at line by line, so a portfolio's stop is not kept waiting
    // for a large encoding).
    bool encode(const CellGrid& givens, const Deadline& deadline) {
        makeCellVariables();
        for (std::size_t line = 0; line < puzzle_.lines.size(); ++line) {
            if (deadline.passed()) {
                return false;
            }
            encodeLine(cellsOfLine(static_cast<std::int32_t>(line)), puzzle_.lines[line]);
        }
        for (std::size_t cell = 0; cell < givens.size(); ++cell) {
            if (givens[cell].state == CellState::Filled) {
                // Black-and-white cells have the one colour 0, whatever the given says.
                const int literal = valueLiteral(static_cast<std::int32_t>(cell),
                                                 puzzle_.colorMode ? givens[cell].color : 0);
                addClause(literal == 0 ? std::vector<int>{} : std::vector<int>{literal});
            } else if (givens[cell].state == CellState::Empty) {
                for (const ColourVariable& each : colours_[cell]) {
                    addClause({-each.variable});
                }
            }
        }
        return true;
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

    static std::vector<std::int32_t> coloursOf(const RunLine& runs) {
        std::vector<std::int32_t> colours;
        for (const Run& run : runs) {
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
        if (value != blankLetter) {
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
        if (value != blankLetter) {
            const int literal = valueLiteral(cell, value);
            addClause(literal == 0 ? std::vector<int>{-state} : std::vector<int>{-state, literal});
            return;
        }
        for (const ColourVariable& each : colours_[static_cast<std::size_t>(cell)]) {
            addClause({-state, -each.variable});
        }
    }

    void encodeLine(const std::vector<std::int32_t>& cells, const RunLine& runs) {
        const std::vector<AutomatonState> states = lineAutomaton(runs);
        const auto length = static_cast<std::int32_t>(cells.size());
        // at[i][p]: the variable of state p after i cells, 0 where p cannot be.
        std::vector<std::vector<int>> at(static_cast<std::size_t>(length) + 1,
                                         std::vector<int>(states.size(), 0));
        for (std::int32_t i = 0; i <= length; ++i) {
            for (std::size_t p = 0; p < states.size(); ++p) {
                if (states[p].earliest <= i && i <= length - states[p].fewestToEnd) {
                    at[static_cast<std::size_t>(i)][p] = newVariable();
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
    void encodeStep(const std::vector<AutomatonState>& states, const std::vector<int>& before,
                    const std::vector<int>& after, std::int32_t cell) {
        std::vector<std::int32_t> values{blankLetter};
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
            for (const AutomatonMove& move : states[p].moves) {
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
                for (const AutomatonMove& move : states[p].moves) {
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
                for (const AutomatonMove& move : states[source].moves) {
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
    SatEncodingSize& sizes_;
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

bool satCheckBuiltIn() {
    return true;
}

CompleteAnswer solveBySat(const CompletePuzzle& puzzle, const CellGrid& givens,
                          const CompleteOptions& options, SatEncodingSize* size) {
    CompleteAnswer answer;
    answer.verdict = Verdict::None;
    if (puzzle.unpaintable ||
        (!givens.empty() &&
         givens.size() != static_cast<std::size_t>(puzzle.width) * puzzle.height)) {
        return answer;
    }
    const Deadline deadline(options.maxSeconds, options.stop);
    SatEncodingSize own;
    SatEncodingSize& sizes = size != nullptr ? *size : own;
    CaDiCaL::Solver solver;
    // Tuned for proofs, which the second solve of a puzzle with one answer is: on the random
    // 40 x 40 boards at 50 % the median fell from 1.3 s to 0.5 s and the worst from 18 s to 9 s.
    solver.configure("unsat");
    solver.set("quiet", 1);
    Encoder encoder(puzzle, solver, sizes);
    if (!encoder.encode(givens, deadline)) {
        return CompleteAnswer{};
    }
    DeadlineTerminator terminator(deadline);
    solver.connect_terminator(&terminator);
    int result = solver.solve();
    while (result == 10) {
        answer.solutions.push_back(encoder.answer());
        if (answer.solutions.size() == 2) {
            break;
        }
        encoder.forbid(answer.solutions.back());
        result = solver.solve();
    }
    solver.disconnect_terminator();
    if (result != 10 && result != 20) {
        return CompleteAnswer{};
    }
    if (answer.solutions.size() == 1) {
        answer.verdict = Verdict::Unique;
        answer.settled = answer.solutions[0];
    } else if (answer.solutions.size() == 2) {
        answer.verdict = Verdict::Several;
        answer.settled.assign(answer.solutions[0].size(), Cell{CellState::Unknown, 0, 0});
    }
    return answer;
}
