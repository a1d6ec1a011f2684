// The endless puzzle's worker and its hand-over to the window's thread.
#include "screens/endless_maker.h"

#include <atomic>
#include <memory>
#include <utility>

#include "library/endless_puzzle.h"
#include "puzzle/open_puzzle.h"
#include "puzzle/puzzle_clues.h"
#include "puzzle/tick_count.h"
#include "screens/puzzle_session.h"
#include "screens/worker_thread.h"

namespace {

// The hand-over: the worker writes `clues`, then sets `done`; the window's thread reads
// `clues` only after it has seen `done`.
struct EndlessSlot {
    std::atomic<bool> stop{false};
    std::atomic<bool> done{false};
    std::atomic<std::int32_t> tries{0};
    PuzzleClues clues;
};

// The puzzle being made, touched by the window's thread only. Stops and joins its worker when
// it goes, so no worker outlives the game.
struct PendingEndless {
    std::shared_ptr<EndlessSlot> slot;  // null while none is pending
    std::uint32_t startedAt = 0;        // systemTickCount() at its start
    std::int32_t triesSeen = 0;         // tries when the frame loop last looked
    bool progressSeen = false;          // the progress showed when it last looked
    WorkerThread worker;

    ~PendingEndless() {
        if (slot != nullptr) {
            slot->stop = true;
        }
    }
};

PendingEndless& pending() {
    static PendingEndless endless;
    return endless;
}

}  // namespace

void startEndlessPuzzle(std::int32_t size, std::int32_t stars) {
    PendingEndless& endless = pending();
    if (endless.slot != nullptr) {
        return;
    }
    endless.slot = std::make_shared<EndlessSlot>();
    endless.startedAt = systemTickCount();
    endless.triesSeen = 0;
    endless.progressSeen = false;
    endless.worker.start([slot = endless.slot, size, stars, seed = tickCount()] {
        slot->clues = makeEndlessPuzzle(size, stars, seed, slot->stop, slot->tries);
        slot->done.store(true, std::memory_order_release);
    });
}

bool endlessPending() {
    return pending().slot != nullptr;
}

std::int32_t endlessTries() {
    const PendingEndless& endless = pending();
    return endless.slot != nullptr ? endless.slot->tries.load() : 0;
}

bool endlessProgressShown() {
    // The system's clock, not tickCount(): a fixed seed for the generator must not stop time.
    return endlessPending() && systemTickCount() - pending().startedAt >= endlessQuietMilliseconds;
}

bool takeFinishedEndless() {
    PendingEndless& endless = pending();
    if (endless.slot == nullptr) {
        return false;
    }
    if (!endless.slot->done.load(std::memory_order_acquire)) {
        const std::int32_t tries = endless.slot->tries.load();
        const bool shown = endlessProgressShown();
        const bool moved = shown && (tries != endless.triesSeen || !endless.progressSeen);
        endless.triesSeen = tries;
        endless.progressSeen = shown;
        return moved;
    }
    endless.worker.join();
    const PuzzleClues clues = std::move(endless.slot->clues);
    endless.slot.reset();
    if (clues.width > 0) {
        playPuzzleClues(clues);
        beginPuzzleSession("");
    }
    return true;
}

void dropEndlessPuzzle() {
    PendingEndless& endless = pending();
    if (endless.slot == nullptr) {
        return;
    }
    endless.slot->stop = true;
    endless.worker.join();
    endless.slot.reset();
}

void awaitEndlessPuzzle() {
    pending().worker.join();
}
