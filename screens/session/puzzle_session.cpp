// One session per puzzle played: a copy of its progress kept up at each tick, written after a
// pause, on leaving and at exit, and read back when the puzzle comes again.
#include "screens/session/puzzle_session.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <system_error>
#include <utility>

#include "library/progress_store.h"
#include "library/puzzle_key.h"
#include "library/saves_claim.h"
#include "puzzle/board_check.h"
#include "puzzle/board_history.h"
#include "puzzle/game_state.h"
#include "puzzle/open_puzzle.h"
#include "puzzle/utf8_path.h"
#include "screens/session/line_notice.h"

namespace {

// The notice of a game whose saves another game has.
const char* const otherGameNotice =
    "Another game is using the saves: this one's progress is not kept";

struct Session {
    bool savesKept = false;         // keepPuzzleSaves
    bool claimTried = false;        // the saves' claim has been tried since keepPuzzleSaves
    SavesClaim claim;               // this game's lock on the saves, once tried
    bool open = false;              // a puzzle's session runs
    std::string key;                // its puzzleKeyOf
    PuzzleSave save;                // what its save holds, the board as at the last tick
    bool written = false;           // it has a save, or a change asks for one
    bool changePending = false;     // a change came since the save was last written
    std::uint64_t seenChanges = 0;  // cellChanges at the last tick
    std::uint32_t changedAt = 0;    // the tick that saw the last change
    bool solvedSeen = false;        // the board agreed with its clues at the last tick
    std::string writesHeld;         // why this session writes nothing; empty while it writes
    bool writesHeldTold = false;    // a held write has shown writesHeld
};

Session& session() {
    static Session running;
    return running;
}

TickSource& sessionClock() {
    static TickSource clock;
    return clock;
}

// Takes the board and its time into the session's save; a solve that came in counts.
void takeInBoard(Session& s) {
    s.save.milliseconds = gameState.timer.milliseconds;
    s.save.board.cells = gameState.board;
    if (gameState.solved && !s.solvedSeen) {
        const std::uint64_t time = s.save.milliseconds;
        s.save.bestMilliseconds = s.save.solved ? std::min(s.save.bestMilliseconds, time) : time;
        s.save.solved = true;
    }
    s.solvedSeen = gameState.solved;
}

// True when another game holds the saves; the claim is tried once, when the first session that
// reads or writes a save begins.
bool otherGameHasSaves(Session& s) {
    if (!s.claimTried) {
        s.claim = claimSaves();
        s.claimTried = true;
    }
    return s.claim.state() == SavesClaimState::OtherGame;
}

// Writes the save and notes it as the last puzzle; a failure shows a notice, and the old save,
// which the writer leaves whole, stays. A session that holds its writes writes nothing, and the
// first write held, when told, shows why. True when a notice shows.
bool writeSave(Session& s, bool tellHeld) {
    s.changePending = false;
    if (!s.writesHeld.empty()) {
        if (!tellHeld || s.writesHeldTold) {
            return false;
        }
        s.writesHeldTold = true;
        showLineNotice(s.writesHeld);
        return true;
    }
    std::string problem;
    if (storePuzzleSave(s.key, s.save, problem) && storeLastPuzzle(s.key, problem)) {
        return false;
    }
    showLineNotice("Progress not saved (" + problem + "); the last save is kept");
    return true;
}

// True when the snapshot holds the puzzle of these clues.
bool holdsPuzzle(const PuzzleSnapshot& snapshot, const PuzzleClues& clues) {
    if (snapshot.width != clues.width || snapshot.height != clues.height ||
        snapshot.colorMode != clues.colorMode || snapshot.clueTable.size() != clues.lines.size() ||
        snapshot.board.size() != static_cast<std::size_t>(clues.width) * clues.height) {
        return false;
    }
    for (std::size_t i = 0; i < clues.lines.size(); ++i) {
        std::size_t at = 0;
        for (const Clue& clue : snapshot.clueTable[i]) {
            if (clue.length == 0) {
                continue;
            }
            const RunLine& line = clues.lines[i];
            if (at == line.size() || line[at].length != clue.length ||
                (clues.colorMode && line[at].color != clue.color)) {
                return false;
            }
            ++at;
        }
        if (at != clues.lines[i].size()) {
            return false;
        }
    }
    return true;
}

// Saves the puzzle being left when it has a save or was changed. The history's step of the
// whole puzzle, when it holds this one, has the board as it was left: newer than the session's
// copy when the player marked it in the same round of messages as the change of puzzle.
void leavePuzzle(Session& s, const std::deque<HistoryStep>& steps) {
    if (s.open && !steps.empty() && steps.back().puzzle.has_value() &&
        holdsPuzzle(*steps.back().puzzle, s.save.clues)) {
        const CellGrid& left = steps.back().puzzle->board;
        for (std::size_t i = 0; i < left.size() && !s.written; ++i) {
            const Cell& seen = s.save.board.cells[i];
            s.written = left[i].state != seen.state || left[i].color != seen.color;
        }
        s.save.board.cells = left;
    }
    if (s.open && s.written) {
        writeSave(s, false);
    }
    s.open = false;
}

// Starts the session of the puzzle on the board, from a blank save of it.
void startSession(Session& s, const std::string& origin) {
    PuzzleSave blank;
    blank.origin = origin;
    blank.clues = cluesOfGame();
    blank.board = GridText{gameState.width, gameState.height, gameState.board};
    blank.milliseconds = gameState.timer.milliseconds;
    s.key = puzzleKeyOf(blank.clues);
    s.save = std::move(blank);
    s.open = gameState.width > 0 && gameState.height > 0;
    s.written = false;
    s.changePending = false;
    s.solvedSeen = gameState.solved;
    s.writesHeld = otherGameHasSaves(s) ? otherGameNotice : "";
    s.writesHeldTold = false;
}

// What reading a save gave the session.
enum class Stored {
    None,       // no save, or one set aside: the puzzle starts blank and may be saved
    Read,       // the save was read
    LeftAlone,  // a save is there that was not read: nothing may be written over it
};

// Reads the key's save into stored. A save that reads but is malformed is set aside as .bad
// (unless another game has the saves); one that cannot be read is left as it is. Either shows a
// notice.
Stored readStored(Session& s, const std::string& key, PuzzleSave& stored) {
    std::string problem;
    switch (loadPuzzleSave(key, stored, problem)) {
        case SaveLoad::Missing:
            return Stored::None;
        case SaveLoad::Read:
            return Stored::Read;
        case SaveLoad::Unreadable:
            showLineNotice("Could not read the save of this puzzle: " + problem);
            return Stored::LeftAlone;
        case SaveLoad::Malformed:
            break;
    }
    const bool setAside = !otherGameHasSaves(s) && setAsidePuzzleSave(key);
    showLineNotice("This puzzle's save could not be read (" + problem + ")" +
                   (setAside ? "; it is set aside as .bad" : ""));
    return setAside ? Stored::None : Stored::LeftAlone;
}

// Holds the session's writes when its save was left alone, until the puzzle starts afresh.
void holdWritesOverStored(Session& s, Stored stored) {
    if (stored == Stored::LeftAlone && s.writesHeld.empty()) {
        s.writesHeld =
            "Progress not kept (its save could not be read); open it again to start afresh";
    }
}

// The time, the solves and the origin of the stored save; the origin the puzzle came from now
// goes first.
void takeStoredRecord(Session& s, const PuzzleSave& stored) {
    s.save.milliseconds = stored.milliseconds;
    s.save.solved = stored.solved;
    s.save.bestMilliseconds = stored.bestMilliseconds;
    if (s.save.origin.empty()) {
        s.save.origin = stored.origin;
    }
    gameState.timer.milliseconds = stored.milliseconds;
    s.written = true;
}

void markSeen(Session& s) {
    s.seenChanges = gameState.cellChanges;
    s.solvedSeen = gameState.solved;
}

}  // namespace

void keepPuzzleSaves(bool on) {
    session() = Session{};
    session().savesKept = on;
}

void beginPuzzleSession(const std::string& origin) {
    Session& s = session();
    if (!s.savesKept) {
        return;
    }
    const bool again = s.open && s.key == puzzleKeyOf(cluesOfGame());
    const PuzzleSave left = again ? s.save : PuzzleSave{};
    leavePuzzle(s, gameState.history.undoSteps);
    startSession(s, origin);
    PuzzleSave stored;
    if (again) {
        // The puzzle played, installed once more, starts afresh: its
        // save is to hold the fresh board, and its solves stay. This is the player's way to
        // give up a save that could not be read: the fresh one is written over it.
        s.save.solved = left.solved;
        s.save.bestMilliseconds = left.bestMilliseconds;
        if (s.save.origin.empty()) {
            s.save.origin = left.origin;
        }
        s.written = true;
    } else if (s.open) {
        const Stored read = readStored(s, s.key, stored);
        holdWritesOverStored(s, read);
        if (read == Stored::Read) {
            takeStoredRecord(s, stored);
            // A notice the leaving gave outlasts the restore's change of the board.
            const std::string notice = lineNoticeText();
            // The restored marks are the board's present: the history holds no step of them.
            gameState.board = stored.board.cells;
            ++gameState.cellChanges;
            gameState.solved = boardAgreesWithClues();
            s.save.board = std::move(stored.board);
            if (!notice.empty()) {
                showLineNotice(notice);
            }
        }
    }
    if (otherGameHasSaves(s)) {
        showLineNotice(otherGameNotice);
    }
    markSeen(s);
}

void followPuzzleThroughHistory(bool redone) {
    Session& s = session();
    if (!s.savesKept) {
        return;
    }
    const BoardHistory& history = gameState.history;
    leavePuzzle(s, redone ? history.undoSteps : history.redoSteps);
    startSession(s, "");
    PuzzleSave stored;
    if (s.open) {
        const Stored read = readStored(s, s.key, stored);
        holdWritesOverStored(s, read);
        if (read == Stored::Read) {
            takeStoredRecord(s, stored);
        }
    }
    markSeen(s);
}

bool continueLastPuzzle() {
    Session& s = session();
    const std::string key = s.savesKept ? lastPuzzleKey() : std::string();
    if (key.empty()) {
        return false;
    }
    if (!(s.open && s.key == key)) {
        PuzzleSave stored;
        if (readStored(s, key, stored) != Stored::Read) {
            return false;
        }
        playPuzzleClues(stored.clues);
        beginPuzzleSession(stored.origin);
    }
    gameState.mode = AppMode::Playing;
    gameState.puzzleReady = true;
    return true;
}

bool hasLastPuzzle() {
    if (!session().savesKept) {
        return false;
    }
    const std::string key = lastPuzzleKey();
    std::error_code error;
    return !key.empty() &&
           std::filesystem::is_regular_file(pathOf(savesFolder() + "/" + key), error);
}

void setPuzzleSessionClock(TickSource source) {
    sessionClock() = std::move(source);
}

std::uint32_t puzzleSessionNow() {
    return sessionClock() ? sessionClock()() : systemTickCount();
}

bool tickPuzzleSession(std::uint32_t now) {
    Session& s = session();
    if (!s.open) {
        return false;
    }
    if (gameState.cellChanges != s.seenChanges) {
        takeInBoard(s);
        s.seenChanges = gameState.cellChanges;
        s.changedAt = now;
        s.changePending = true;
        s.written = true;
    } else {
        s.save.milliseconds = gameState.timer.milliseconds;
    }
    if (s.changePending && now - s.changedAt >= savePauseMilliseconds) {
        return writeSave(s, true);
    }
    return false;
}

std::int32_t puzzleSaveWaitMilliseconds(std::uint32_t now) {
    const Session& s = session();
    if (!s.open || !s.changePending) {
        return -1;
    }
    const std::uint32_t passed = now - s.changedAt;
    return passed >= savePauseMilliseconds
               ? 0
               : static_cast<std::int32_t>(savePauseMilliseconds - passed);
}

void endPuzzleSession() {
    Session& s = session();
    if (!s.open) {
        return;
    }
    if (gameState.cellChanges != s.seenChanges) {
        takeInBoard(s);
        s.written = true;
    }
    s.save.milliseconds = gameState.timer.milliseconds;
    if (s.written) {
        writeSave(s, false);
    }
}
