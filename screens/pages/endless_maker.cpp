// The endless puzzle's worker and its hand-over to the window's thread.
#include "screens/pages/endless_maker.h"

#include <atomic>
#include <memory>

#include "library/endless_puzzle.h"
#include "puzzle/open_puzzle.h"
#include "puzzle/puzzle_clues.h"
#include "puzzle/tick_count.h"
#include "screens/session/notice.h"
#include "screens/session/puzzle_session.h"
#include "screens/workers/pending_work.h"

namespace {

// What the worker hands back.
struct MadePuzzle {
    PuzzleClues clues;         // of width 0 when stopped, or out of memory
    bool outOfMemory = false;  // the making ran out of memory
};

// The puzzle being made, touched by the window's thread only.
struct PendingEndless {
    PendingWork<MadePuzzle> work;
    std::shared_ptr<std::atomic<std::int32_t>> tries;  // counted by the worker as it goes
    std::uint32_t startedAt = 0;                       // systemTickCount() at its start
    std::int32_t triesSeen = 0;                        // tries when the frame loop last looked
    bool progressSeen = false;                         // the progress showed when it last looked
};

PendingEndless& pending() {
    static PendingEndless endless;
    return endless;
}

}  // namespace

void startEndlessPuzzle(std::int32_t size, std::int32_t stars) {
    PendingEndless& endless = pending();
    if (endless.work.pending()) {
        return;
    }
    endless.tries = std::make_shared<std::atomic<std::int32_t>>(0);
    endless.startedAt = systemTickCount();
    endless.triesSeen = 0;
    endless.progressSeen = false;
    // The worker keeps its share of the count: it stays while the worker runs. Nothing may leave
    // its thread: the making throws only when memory runs out.
    endless.work.start(
        [tries = endless.tries, size, stars, seed = tickCount()](const std::atomic<bool>& stop) {
            MadePuzzle made;
            try {
                made.clues = makeEndlessPuzzle(size, stars, seed, stop, *tries);
            } catch (...) {
                made.outOfMemory = true;
            }
            return made;
        });
}

bool endlessPending() {
    return pending().work.pending();
}

std::int32_t endlessTries() {
    const PendingEndless& endless = pending();
    return endless.work.pending() ? endless.tries->load() : 0;
}

bool endlessProgressShown() {
    // The system's clock, not tickCount(): a fixed seed for the generator must not stop time.
    return endlessPending() && systemTickCount() - pending().startedAt >= endlessQuietMilliseconds;
}

bool takeFinishedEndless() {
    PendingEndless& endless = pending();
    if (!endless.work.pending()) {
        return false;
    }
    if (!endless.work.finished()) {
        const std::int32_t tries = endless.tries->load();
        const bool shown = endlessProgressShown();
        const bool moved = shown && (tries != endless.triesSeen || !endless.progressSeen);
        endless.triesSeen = tries;
        endless.progressSeen = shown;
        return moved;
    }
    const MadePuzzle made = endless.work.take();
    if (made.clues.width > 0) {
        playPuzzleClues(made.clues);
        beginPuzzleSession("");
    } else if (made.outOfMemory) {
        // A box, as the library page shows no line notice.
        showNotice("No endless puzzle: not enough memory to make it");
    }
    return true;
}

void dropEndlessPuzzle() {
    pending().work.drop();
}

void awaitEndlessPuzzle() {
    pending().work.await();
}
