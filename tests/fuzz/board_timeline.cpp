// The expected boards of undo and redo, kept as digests so long sessions on large boards stay
// small.
#include "tests/fuzz/board_timeline.h"

#include "puzzle/board_history.h"
#include "puzzle/game_state.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

// FNV-1a, 64 bits: any change of a mixed value changes the digest but for a rare collision.
class Digest {
  public:
    // Takes the eight bytes lowest first by shifting, so the digest does not depend on the
    // machine's byte order.
    void mix(std::uint64_t value) {
        for (int byte = 0; byte < 8; ++byte) {
            hash_ = (hash_ ^ ((value >> (8 * byte)) & 0xFFu)) * 0x100000001B3u;
        }
    }
    std::uint64_t value() const { return hash_; }

  private:
    std::uint64_t hash_ = 0xCBF29CE484222325u;
};

// Goes through 32 unsigned bits so that a negative value is not sign-extended: -1 becomes
// 0xFFFFFFFF and leaves the upper half of the mixed word free for another field.
std::uint64_t asBits(std::int32_t value) {
    return static_cast<std::uint32_t>(value);
}

}  // namespace

std::uint64_t boardDigest() {
    const GameState& g = gameState;
    Digest digest;
    digest.mix(asBits(g.width));
    digest.mix(asBits(g.height));
    digest.mix(g.colorMode ? 1 : 0);
    for (const Cell& cell : g.board) {
        digest.mix(static_cast<std::uint64_t>(cell.state) << 32 | asBits(cell.color));
    }
    for (const ClueList& line : g.clueTable) {
        // The length goes in first so that clues cannot move between lines unseen: lines of 1 and
        // 2 clues differ from lines of 2 and 1 holding the same clues.
        digest.mix(line.size());
        for (const Clue& clue : line) {
            digest.mix(asBits(clue.length) << 32 | asBits(clue.color));
        }
    }
    return digest.value();
}

HistoryMark historyMark() {
    const BoardHistory& history = gameState.history;
    return HistoryMark{history.undoSteps.size(), history.redoSteps.size(),
                       history.undoSteps.empty() ? nullptr : &history.undoSteps.back()};
}

// The braces make a list holding one digest; parentheses would take the digest as an element
// count.
BoardTimeline::BoardTimeline() : boards_{boardDigest()} {}

void BoardTimeline::afterStep(const HistoryMark& before, bool historyKey) {
    const HistoryMark after = historyMark();
    if (historyKey) {
        // The 1 is added to the smaller side because the sizes are unsigned and 0 - 1 would wrap.
        // An undo takes, say, 3 undo and 0 redo steps to 2 and 1.
        if (after.undoSteps + 1 == before.undoSteps && after.redoSteps == before.redoSteps + 1) {
            require(present_ > 0, "an undo has a recorded step to go back over");
            --present_;
        } else if (after.undoSteps == before.undoSteps + 1 &&
                   after.redoSteps + 1 == before.redoSteps) {
            ++present_;
            require(present_ < boards_.size(), "a redo has an undone step to go forward over");
        } else {
            require(after.undoSteps == before.undoSteps && after.redoSteps == before.redoSteps,
                    "undo and redo move one step or none");
        }
        require(boardDigest() == boards_[present_], "undo and redo show the board seen there");
        return;
    }
    // Both sides' sizes can stay when the bound drops the oldest step, but the newest is new.
    if (after.undoSteps != before.undoSteps || after.newestUndo != before.newestUndo) {
        require(after.redoSteps == 0, "a recorded step drops every redo step");
        // Boards past the present belong to undone steps, now dropped: with 5 boards and present_
        // 2, indexes 0 to 2 stay and the new board becomes index 3.
        boards_.resize(present_ + 1);
        boards_.push_back(boardDigest());
        ++present_;
        return;
    }
    require(after.redoSteps == before.redoSteps, "a step that records nothing keeps the redo");
    require(boardDigest() == boards_[present_], "a board that changed was recorded as a step");
}

void BoardTimeline::walkBackAndForth() {
    const std::size_t held = gameState.history.undoSteps.size();
    // A bounded history may hold fewer steps than were recorded. The check also keeps present_ -
    // step below from wrapping.
    require(held <= present_, "the history holds no more steps than were recorded");
    require(gameState.history.redoSteps.size() == boards_.size() - 1 - present_,
            "the redo side holds every undone step");
    for (std::size_t step = 1; step <= held; ++step) {
        require(undoBoardChange(), "every held step undoes");
        require(boardDigest() == boards_[present_ - step], "undo shows the board before");
    }
    require(!undoBoardChange(), "nothing undoes past the held steps");
    // Undoing ended at index present_ - held, so redoing starts one later: with present_ 5, 3 held
    // and 8 boards, undo shows 4, 3, 2 and redo shows 3 to 7.
    for (std::size_t index = present_ - held + 1; index < boards_.size(); ++index) {
        require(redoBoardChange(), "every undone step redoes");
        require(boardDigest() == boards_[index], "redo shows the board after");
    }
    require(!redoBoardChange(), "nothing redoes past the newest step");
}
