// The portfolio: a warm-up of variant 0 alone, then variants (the last a SAT check where it
// runs) taking turns from a shared counter on the threads, the first verdict stopping them all.
#include "solver/complete/portfolio.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <exception>
#include <vector>

#include "solver/complete/complete_search.h"
#include "solver/complete/deadline.h"
#include "solver/complete/sat_check.h"
#include "solver/complete/sat_member.h"

namespace {

// The probes the warm-up may make on the puzzle's board: at least 1, and within the caller's
// own budget of probes when it has one.
std::int64_t warmUpProbes(const CompletePuzzle& puzzle, std::int64_t warmUp,
                          std::int64_t callersProbes) {
    const std::int64_t cells =
        std::max<std::int64_t>(1, static_cast<std::int64_t>(puzzle.width) * puzzle.height);
    const std::int64_t probes = std::max<std::int64_t>(1, warmUp / cells);
    return callersProbes > 0 ? std::min(probes, callersProbes) : probes;
}

// Variant 0 going on from its warm-up, within the caller's time limit and what is left of its
// budget of probes; at once Unknown when that is spent.
CompleteAnswer goOnFromWarmUp(CompleteSearch& warm, const CompleteOptions& options) {
    const std::int64_t probesLeft = options.maxProbes - warm.probes();
    if (options.maxProbes > 0 && probesLeft <= 0) {
        return warm.answer();
    }
    warm.goOn(Deadline(options.maxSeconds, options.stop, options.maxProbes > 0 ? probesLeft : 0));
    return warm.answer();
}

// Variants 0 to jobs - 1 on the threads, the first to settle answering; variant 0 goes on from
// `warm` when given.
CompleteAnswer race(const CompletePuzzle& puzzle, const CellGrid& givens,
                    const CompleteOptions& options, unsigned jobs, const RunOnThreads& runOnThreads,
                    CompleteSearch* warm) {
    // Atomics only: the Windows build's C++ library has no std::mutex. Each variant writes its
    // own answer, or the exception that ended it, read here once every thread has been joined.
    std::vector<CompleteAnswer> answers(jobs);
    std::vector<std::exception_ptr> failures(jobs);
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
            // Nothing may leave a thread. A variant that fails (it ran out of memory) drops out,
            // its memory freed, and the others go on.
            try {
                if (variant == 0 && warm != nullptr) {
                    answer = goOnFromWarmUp(*warm, own);
                } else if (portfolioRunsSat(puzzle, variant, jobs)) {
                    answer = solveBySat(puzzle, givens, own);
                } else {
                    answer = solveComplete(puzzle, givens, own);
                }
            } catch (...) {
                failures[variant] = std::current_exception();
                continue;
            }
            if (answer.verdict != Verdict::Unknown) {
                int none = -1;
                winner.compare_exchange_strong(none, static_cast<int>(variant));
                settled = true;
            }
        }
    });
    const int won = winner.load();
    if (won >= 0) {
        return answers[static_cast<std::size_t>(won)];
    }
    // No verdict: the first variant that ran to the time limit tells so, unless every one failed.
    for (unsigned variant = 0; variant < jobs; ++variant) {
        if (failures[variant] == nullptr) {
            return answers[variant];
        }
    }
    std::rethrow_exception(failures[0]);
}

}  // namespace

CompleteAnswer solvePortfolio(const CompletePuzzle& puzzle, const CellGrid& givens,
                              const CompleteOptions& options, unsigned jobs,
                              const RunOnThreads& runOnThreads, std::int64_t warmUp) {
    assert(options.stop == nullptr && options.trace == nullptr);
    CompleteOptions plain = options;
    plain.variant = 0;
    if (jobs <= 1) {
        return solveComplete(puzzle, givens, plain);
    }
    if (warmUp <= 0) {
        return race(puzzle, givens, plain, jobs, runOnThreads, nullptr);
    }
    const Deadline limit(options.maxSeconds);
    CompleteSearch warm(puzzle, givens, plain);
    const bool settled = warm.goOn(
        Deadline(options.maxSeconds, nullptr, warmUpProbes(puzzle, warmUp, options.maxProbes)));
    const double secondsLeft = limit.secondsLeft();
    if (settled || secondsLeft <= 0) {
        return warm.answer();
    }
    plain.maxSeconds = options.maxSeconds > 0 ? secondsLeft : 0;
    return race(puzzle, givens, plain, jobs, runOnThreads, &warm);
}
