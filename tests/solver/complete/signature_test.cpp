// The complete solver's signature: the work it does on a fixed set of seeded puzzles, counted
// rather than timed, so that a change which should leave the search alone proves it did.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "puzzle/picture_clues.h"
#include "solver/complete/complete_solver.h"

namespace {

struct SignatureSet {
    const char* name;
    std::int32_t width;
    std::int32_t height;
    std::uint32_t fillPercent;
    std::int32_t colors;  // 0: black-and-white
    int puzzles;
    std::uint32_t seed;
    // Measured once on the set, summed over its puzzles; the 30 x 30 boards at 50 % need
    // search, and two of their runs start over.
    std::int64_t nodes;
    std::int64_t probes;
    std::int64_t lineSolves;
};

// Each cell filled with chance fillPercent / 100, in one of the colours; drawn from the raw
// engine's numbers, whose sequence the language fixes, so every platform makes the same set.
CellGrid seededPicture(std::mt19937& random, const SignatureSet& set) {
    CellGrid picture(static_cast<std::size_t>(set.width) * static_cast<std::size_t>(set.height),
                     Cell{CellState::Empty, 0, 0});
    for (Cell& cell : picture) {
        if (random() % 100 < set.fillPercent) {
            cell.state = CellState::Filled;
            cell.color = set.colors > 0 ? static_cast<std::int32_t>(random() % set.colors) : 0;
        }
    }
    return picture;
}

// Solves each of the set's puzzles and checks the work summed over them against the pins.
void expectPinnedWork(const SignatureSet& set, const CompleteOptions& options) {
    std::mt19937 random(set.seed);
    SearchStats total;
    for (int i = 0; i < set.puzzles; ++i) {
        const bool colorMode = set.colors > 0;
        const CellGrid picture = seededPicture(random, set);
        const CompletePuzzle puzzle =
            completePuzzleFromClues(clueTableOfPicture(picture, set.width, set.height, colorMode),
                                    set.width, set.height, colorMode);
        const SearchStats stats = solveComplete(puzzle, {}, options).stats;
        total.nodes += stats.nodes;
        total.probes += stats.probes;
        total.lineSolves += stats.lineSolves;
    }
    const char* const why =
        "The search's work changed. If that was meant, pin the new counts here, and state "
        "them and the change of time in the commit that changed the search.";
    EXPECT_EQ(total.nodes, set.nodes) << set.name << ": nodes. " << why;
    EXPECT_EQ(total.probes, set.probes) << set.name << ": probes. " << why;
    EXPECT_EQ(total.lineSolves, set.lineSolves) << set.name << ": line solves. " << why;
}

TEST(CompleteSolverSignature, TheSeededSetsTakeTheirPinnedCounts) {
    const SignatureSet sets[] = {
        {"10 x 10 at 50 %", 10, 10, 50, 0, 100, 1, 209, 575, 13658},
        {"10 x 10 in three colours at 60 %", 10, 10, 60, 3, 50, 2, 174, 633, 9066},
        {"20 x 20 at 50 %", 20, 20, 50, 0, 30, 3, 105, 1021, 29286},
        {"30 x 30 at 65 %", 30, 30, 65, 0, 10, 4, 16, 12, 1929},
        {"30 x 30 at 50 %", 30, 30, 50, 0, 10, 5, 376, 58017, 989750},
        {"140 x 12 at 60 %, rows long enough to be remembered", 140, 12, 60, 0, 10, 6, 41, 169,
         7184},
    };
    for (const SignatureSet& set : sets) {
        expectPinnedWork(set, {});
    }
}

// Only wide open boards, too large to solve here, lead the guesses by the refutations; led so
// everywhere, smaller boards pin that rule's work.
TEST(CompleteSolverSignature, SetsLedByTheirRefutationsTakeTheirPinnedCounts) {
    const SignatureSet sets[] = {
        {"20 x 20 at 50 %", 20, 20, 50, 0, 30, 3, 107, 1035, 29472},
        {"30 x 30 at 50 %", 30, 30, 50, 0, 10, 5, 277, 45732, 938908},
    };
    CompleteOptions options;
    options.tuning.wideOpen = everyBoardWideOpen;
    for (const SignatureSet& set : sets) {
        expectPinnedWork(set, options);
    }
}

}  // namespace
