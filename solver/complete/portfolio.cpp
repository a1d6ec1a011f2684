// The portfolio: variants take turns from a shared counter, and the first verdict stops them all.
#include "solver/complete/portfolio.h"

#include <atomic>
#include <cassert>
#include <vector>

#include "solver/complete/sat_check.h"
#include "solver/complete/sat_member.h"

CompleteAnswer solvePortfolio(const CompletePuzzle& puzzle, const CellGrid& givens,
                              const CompleteOptions& options, unsigned jobs,
                              const RunOnThreads& runOnThreads) {
    assert(options.stop == nullptr && options.trace == nullptr);
    CompleteOptions plain = options;
    plain.variant = 0;
    if (jobs <= 1) {
        return solveComplete(puzzle, givens, plain);
    }
    // Atomics only: the Windows build's C++ library has no std::mutex. Each variant writes its
    // own answer, read here once every thread has been joined.
    std::vector<CompleteAnswer> answers(jobs);
    std::atomic<unsigned> nextVariant{0};
    std::atomic<int> winner{-1};
    std::atomic<bool> settled{false};
    runOnThreads(jobs, [&] {
        // Fewer threads than variants take the rest in turn, until one has settled.
        for (unsigned variant = nextVariant++; variant < jobs && !settled.load();
             variant = nextVariant++) {
            CompleteOptions own = options;
            own.variant = variant;
            own.stop = &settled;
            CompleteAnswer& answer = answers[variant];
            answer = portfolioRunsSat(puzzle, variant, jobs) ? solveBySat(puzzle, givens, own)
                                                             : solveComplete(puzzle, givens, own);
            if (answer.verdict != Verdict::Unknown) {
                int none = -1;
                winner.compare_exchange_strong(none, static_cast<int>(variant));
                settled = true;
            }
        }
    });
    const int won = winner.load();
    return won < 0 ? answers[0] : answers[static_cast<std::size_t>(won)];
}
