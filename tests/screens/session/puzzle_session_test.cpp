// The puzzle session: when saves are written, what comes back with a puzzle, how the game goes on
// when a save cannot be written or read, and a game beside another on one data folder.
#include "screens/session/puzzle_session.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "library/progress_store.h"
#include "library/puzzle_key.h"
#include "library/saves_claim.h"
#include "puzzle/board_history.h"
#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/grid_text.h"
#include "screens/session/line_notice.h"
#include "test_files.h"
#include "tests/file_size_limit.h"
#include "tests/injected_open_failure.h"
#include "tests/temporary_user_folders.h"

namespace {

// "##." over "#.#".
PuzzleClues hookPuzzle() {
    PuzzleClues clues;
    clues.width = 3;
    clues.height = 2;
    clues.lines = {{{2, 0}}, {{1, 0}, {1, 0}}, {{2, 0}}, {{1, 0}}, {{1, 0}}};
    return clues;
}

// ".#" over "#.".
PuzzleClues stepPuzzle() {
    PuzzleClues clues;
    clues.width = 2;
    clues.height = 2;
    clues.lines = {{{1, 0}}, {{1, 0}}, {{1, 0}}, {{1, 0}}};
    return clues;
}

class PuzzleSession : public ::testing::Test {
  protected:
    void SetUp() override {
        gameState = GameState{};
        setupDefaultBoard();
        keepPuzzleSaves(true);
    }
    void TearDown() override { keepPuzzleSaves(false); }

    // Puts the puzzle on the board as opening a file does, and begins its session.
    static void open(const PuzzleClues& clues, const std::string& origin) {
        beginPuzzleChange();
        installPuzzleClues(clues);
        endPuzzleChange();
        beginPuzzleSession(origin);
    }
    // Marks the cell, row-major, as one change of the board.
    static void mark(std::size_t index, CellState state) {
        beginBoardChange();
        gameState.board[index].state = state;
        endBoardChange();
    }
    std::string saveName(const PuzzleClues& clues) const {
        return folders.dataFolder() + "/saves/" + puzzleKeyOf(clues);
    }
    bool hasSave(const PuzzleClues& clues) const {
        return std::filesystem::exists(saveName(clues));
    }

    TemporaryUserFolders folders;
};

// A save is written once the board has rested for the pause after its last change, not before.
TEST_F(PuzzleSession, ASaveWaitsForAPauseAfterTheLastChange) {
    open(hookPuzzle(), "hook.non");
    EXPECT_EQ(puzzleSaveWaitMilliseconds(10000), -1) << "nothing to save yet";
    mark(0, CellState::Filled);
    tickPuzzleSession(10000);
    EXPECT_EQ(puzzleSaveWaitMilliseconds(10500), 1500);
    tickPuzzleSession(11500);
    mark(1, CellState::Filled);
    tickPuzzleSession(11600);
    tickPuzzleSession(13599);
    EXPECT_FALSE(hasSave(hookPuzzle())) << "1999 ms after the last change";
    EXPECT_EQ(puzzleSaveWaitMilliseconds(13599), 1);
    tickPuzzleSession(13600);
    ASSERT_TRUE(hasSave(hookPuzzle()));
    EXPECT_EQ(puzzleSaveWaitMilliseconds(13600), -1);
    EXPECT_DOUBLE_EQ(progressSummaryOf(puzzleKeyOf(hookPuzzle())).doneFraction, 2.0 / 6.0);
}

// The tick counter wraps after 49 days; the pause is measured across it.
TEST_F(PuzzleSession, ThePauseIsMeasuredAcrossTheTickCountsWrap) {
    open(hookPuzzle(), "hook.non");
    mark(0, CellState::Filled);
    tickPuzzleSession(0xFFFFFF00u);
    tickPuzzleSession(1000);
    EXPECT_FALSE(hasSave(hookPuzzle()));
    tickPuzzleSession(0xFFFFFF00u + savePauseMilliseconds);
    EXPECT_TRUE(hasSave(hookPuzzle()));
}

// A puzzle opened and left untouched leaves no save behind.
TEST_F(PuzzleSession, AnUntouchedPuzzleIsNotSaved) {
    open(hookPuzzle(), "hook.non");
    tickPuzzleSession(1000);
    tickPuzzleSession(9000);
    open(stepPuzzle(), "");
    endPuzzleSession();
    EXPECT_FALSE(hasSave(hookPuzzle()));
    EXPECT_FALSE(hasSave(stepPuzzle()));
    EXPECT_FALSE(hasLastPuzzle());
}

// Leaving a puzzle saves it at once, and it comes back as it was: its marks, its time and its
// origin; the history starts at the restored board.
TEST_F(PuzzleSession, ALeftPuzzleComesBackAsItWasLeft) {
    open(hookPuzzle(), "/puzzles/hook.non");
    mark(0, CellState::Filled);
    mark(5, CellState::Empty);
    gameState.timer.milliseconds = 42000;
    tickPuzzleSession(1000);
    open(stepPuzzle(), "");
    ASSERT_TRUE(hasSave(hookPuzzle())) << "saved on leaving, with no pause";
    EXPECT_EQ(gameState.timer.milliseconds, 0u);

    open(hookPuzzle(), "/elsewhere/hook-copy.non");
    EXPECT_EQ(boardGridText(), "#??\n??.\n");
    EXPECT_EQ(gameState.timer.milliseconds, 42000u);
    PuzzleSave read;
    std::string problem;
    ASSERT_EQ(loadPuzzleSave(puzzleKeyOf(hookPuzzle()), read, problem), SaveLoad::Read);
    EXPECT_EQ(read.origin, "/puzzles/hook.non");
    // Undo goes back past the restored marks, to the puzzle played before.
    ASSERT_TRUE(undoBoardChange());
    EXPECT_EQ(gameState.width, 2);
    ASSERT_TRUE(redoBoardChange());
    EXPECT_EQ(boardGridText(), "#??\n??.\n");
}

// Quitting writes the save with no pause, with the time spent.
TEST_F(PuzzleSession, AnExitSavesWithoutAPause) {
    open(stepPuzzle(), "");
    mark(1, CellState::Filled);
    gameState.timer.milliseconds = 7000;
    endPuzzleSession();
    PuzzleSave read;
    std::string problem;
    ASSERT_EQ(loadPuzzleSave(puzzleKeyOf(stepPuzzle()), read, problem), SaveLoad::Read);
    EXPECT_EQ(read.milliseconds, 7000u);
    EXPECT_EQ(read.board.cells[1].state, CellState::Filled);
}

// Solving keeps the time as the best; the puzzle opened again still has it.
TEST_F(PuzzleSession, ASolveKeepsItsTimeAsTheBest) {
    open(stepPuzzle(), "");
    gameState.timer.milliseconds = 65000;
    mark(1, CellState::Filled);
    mark(2, CellState::Filled);
    ASSERT_TRUE(gameState.solved);
    tickPuzzleSession(0);
    endPuzzleSession();
    const ProgressSummary summary = progressSummaryOf(puzzleKeyOf(stepPuzzle()));
    EXPECT_TRUE(summary.solved);
    EXPECT_EQ(summary.bestMilliseconds, 65000u);
    EXPECT_DOUBLE_EQ(summary.doneFraction, 0.5);
}

// The puzzle played, opened once more, starts afresh, keeping its best.
TEST_F(PuzzleSession, ThePuzzlePlayedOpenedAgainStartsAfresh) {
    open(stepPuzzle(), "");
    gameState.timer.milliseconds = 65000;
    mark(1, CellState::Filled);
    mark(2, CellState::Filled);
    tickPuzzleSession(0);
    open(stepPuzzle(), "step.non");
    EXPECT_EQ(boardGridText(), "??\n??\n");
    EXPECT_EQ(gameState.timer.milliseconds, 0u);
    endPuzzleSession();
    const ProgressSummary summary = progressSummaryOf(puzzleKeyOf(stepPuzzle()));
    EXPECT_EQ(summary.doneFraction, 0.0);
    EXPECT_EQ(summary.bestMilliseconds, 65000u);
}

TEST_F(PuzzleSession, ContinueOpensTheLastPuzzlePlayed) {
    EXPECT_FALSE(hasLastPuzzle());
    EXPECT_FALSE(continueLastPuzzle());
    open(hookPuzzle(), "hook.non");
    mark(3, CellState::Filled);
    open(stepPuzzle(), "");
    EXPECT_TRUE(hasLastPuzzle());
    gameState.mode = AppMode::Menu;
    ASSERT_TRUE(continueLastPuzzle());
    EXPECT_EQ(gameState.mode, AppMode::Playing);
    EXPECT_EQ(gameState.width, 3);
    EXPECT_EQ(boardGridText(), "???\n#??\n");
    // Continue on the puzzle it would open keeps the board as it is.
    mark(4, CellState::Empty);
    ASSERT_TRUE(continueLastPuzzle());
    EXPECT_EQ(boardGridText(), "???\n#.?\n");
}

// A last puzzle whose save has gone bad is not opened: the board stays, and a notice says why.
TEST_F(PuzzleSession, ContinueOnACorruptSaveLeavesTheBoard) {
    open(hookPuzzle(), "hook.non");
    mark(3, CellState::Filled);
    open(stepPuzzle(), "");
    writeBytes(saveName(hookPuzzle()), "grilo save 1\n");
    EXPECT_FALSE(continueLastPuzzle());
    EXPECT_EQ(gameState.width, 2);
    EXPECT_NE(lineNoticeText().find("could not be read"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(saveName(hookPuzzle()) + ".bad"));
    EXPECT_FALSE(hasLastPuzzle());
}

// A generated puzzle, which has no file, is continued from the clues in its save.
TEST_F(PuzzleSession, AGeneratedPuzzleIsContinuedFromItsSave) {
    open(stepPuzzle(), "");
    mark(0, CellState::Empty);
    endPuzzleSession();
    keepPuzzleSaves(true);  // a new run of the game
    gameState = GameState{};
    setupDefaultBoard();
    open(hookPuzzle(), "");
    ASSERT_TRUE(continueLastPuzzle());
    EXPECT_EQ(gameState.width, 2);
    EXPECT_EQ(boardGridText(), ".?\n??\n");
}

// An undo that brings back the puzzle before saves the one left and takes back its own time.
TEST_F(PuzzleSession, UndoAcrossPuzzlesFollowsTheirSaves) {
    open(hookPuzzle(), "hook.non");
    mark(0, CellState::Filled);
    gameState.timer.milliseconds = 30000;
    tickPuzzleSession(0);
    open(stepPuzzle(), "");
    mark(3, CellState::Empty);
    gameState.timer.milliseconds = 5000;
    tickPuzzleSession(100);
    ASSERT_TRUE(undoBoardChange());
    ASSERT_TRUE(undoBoardChange());
    followPuzzleThroughHistory(false);
    EXPECT_EQ(gameState.width, 3);
    EXPECT_EQ(gameState.timer.milliseconds, 30000u);
    EXPECT_TRUE(hasSave(stepPuzzle())) << "the puzzle left by the undo";
}

// While saves are off (code that plays puzzles without the shell), nothing is written.
TEST_F(PuzzleSession, NothingIsWrittenWhileSavesAreOff) {
    keepPuzzleSaves(false);
    open(hookPuzzle(), "hook.non");
    mark(0, CellState::Filled);
    tickPuzzleSession(0);
    tickPuzzleSession(5000);
    endPuzzleSession();
    EXPECT_FALSE(std::filesystem::exists(folders.dataFolder()));
    EXPECT_FALSE(continueLastPuzzle());
}

// A save that cannot be read is set aside with a notice; the puzzle starts blank, and the
// other puzzles' saves stay.
TEST_F(PuzzleSession, ACorruptSaveIsSetAsideAndTheGameGoesOn) {
    open(stepPuzzle(), "");
    mark(0, CellState::Filled);
    open(hookPuzzle(), "hook.non");
    const std::string other = readBytes(saveName(stepPuzzle()));
    std::filesystem::create_directories(folders.dataFolder() + "/saves");
    writeBytes(saveName(hookPuzzle()), "grilo save 1\norigin hook.non\ntime");
    open(stepPuzzle(), "");
    open(hookPuzzle(), "hook.non");
    EXPECT_EQ(boardGridText(), "???\n???\n");
    EXPECT_NE(lineNoticeText().find("could not be read"), std::string::npos) << lineNoticeText();
    EXPECT_TRUE(std::filesystem::exists(saveName(hookPuzzle()) + ".bad"));
    EXPECT_EQ(readBytes(saveName(stepPuzzle())), other);
    // The notice goes with the next change of the board.
    mark(0, CellState::Filled);
    EXPECT_EQ(lineNoticeText(), "");
}

// A save that is there but cannot be read is left alone: a notice gives the system's reason, the
// puzzle starts blank, and nothing is written over the save (on a change, on leaving, at exit;
// the first write held says so) until the player opens the puzzle being played once more, which
// starts it afresh. The faults come through the reading layer's test hook.
TEST_F(PuzzleSession, AnUnreadableSaveIsLeftAloneUntilThePuzzleStartsAfresh) {
    struct Fault {
        int error;
        const char* words;
    };
    const Fault faults[] = {{EACCES, "permission denied"}, {EIO, "input/output error"}};
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.words);
        SetUp();
        std::filesystem::remove_all(folders.dataFolder());
        open(hookPuzzle(), "hook.non");
        mark(0, CellState::Filled);
        open(stepPuzzle(), "");
        const std::string old = readBytes(saveName(hookPuzzle()));
        {
            const InjectedOpenFailure refused(saveName(hookPuzzle()), fault.error);
            open(hookPuzzle(), "hook.non");
            EXPECT_EQ(boardGridText(), "???\n???\n");
            EXPECT_EQ(lineNoticeText(),
                      std::string("Could not read the save of this puzzle: ") + fault.words);
            mark(1, CellState::Filled);
            tickPuzzleSession(0);
            EXPECT_TRUE(tickPuzzleSession(savePauseMilliseconds)) << "the held write is told";
            EXPECT_NE(lineNoticeText().find("open it again to start afresh"), std::string::npos)
                << lineNoticeText();
            mark(2, CellState::Empty);
            tickPuzzleSession(10000);
            EXPECT_FALSE(tickPuzzleSession(10000 + savePauseMilliseconds)) << "told once";
            open(stepPuzzle(), "");
            open(hookPuzzle(), "hook.non");
            EXPECT_NE(lineNoticeText().find(fault.words), std::string::npos) << "read again";
            mark(3, CellState::Filled);
            endPuzzleSession();
            EXPECT_EQ(readBytes(saveName(hookPuzzle())), old);
            EXPECT_FALSE(std::filesystem::exists(saveName(hookPuzzle()) + ".bad"));

            // Opened once more, the puzzle starts afresh, and its fresh save replaces the old one.
            open(hookPuzzle(), "hook.non");
            mark(4, CellState::Empty);
            endPuzzleSession();
        }
        PuzzleSave read;
        std::string problem;
        ASSERT_EQ(loadPuzzleSave(puzzleKeyOf(hookPuzzle()), read, problem), SaveLoad::Read);
        EXPECT_EQ(boardGridText(), "???\n?.?\n");
        EXPECT_EQ(read.board.cells[4].state, CellState::Empty);
        EXPECT_EQ(read.board.cells[0].state, CellState::Unknown);
    }
}

// The same with a save of mode 000, which stops every player but root.
TEST_F(PuzzleSession, ASaveOfNoPermissionsIsLeftAlone) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "root reads a file of any mode";
    }
    open(hookPuzzle(), "hook.non");
    mark(0, CellState::Filled);
    open(stepPuzzle(), "");
    const std::string old = readBytes(saveName(hookPuzzle()));
    std::filesystem::permissions(saveName(hookPuzzle()), std::filesystem::perms::none);
    open(hookPuzzle(), "hook.non");
    EXPECT_EQ(lineNoticeText(), "Could not read the save of this puzzle: permission denied");
    mark(1, CellState::Filled);
    endPuzzleSession();
    EXPECT_EQ(std::filesystem::status(saveName(hookPuzzle())).permissions(),
              std::filesystem::perms::none);
    std::filesystem::permissions(saveName(hookPuzzle()), std::filesystem::perms::owner_read);
    EXPECT_EQ(readBytes(saveName(hookPuzzle())), old);
}

// While another game holds the saves, this one reads them but writes none, not even a .bad, and
// its notice says so, at each puzzle and at the first write held.
TEST_F(PuzzleSession, AnotherGameHoldingTheSavesKeepsNoneOfThisOnes) {
    open(hookPuzzle(), "hook.non");
    mark(0, CellState::Filled);
    open(stepPuzzle(), "");
    const std::string old = readBytes(saveName(hookPuzzle()));
    const std::string corrupt = "grilo save 1\n";
    writeBytes(saveName(stepPuzzle()), corrupt);

    // A new run of the game, whose first puzzle comes once another game has started.
    keepPuzzleSaves(true);
    const SavesClaim otherGame = claimSaves();
    ASSERT_EQ(otherGame.state(), SavesClaimState::Claimed);
    const std::string notice = "Another game is using the saves: this one's progress is not kept";
    gameState = GameState{};
    setupDefaultBoard();
    open(hookPuzzle(), "hook.non");
    EXPECT_EQ(boardGridText(), "#??\n???\n") << "the save is read";
    EXPECT_EQ(lineNoticeText(), notice);
    mark(1, CellState::Filled);
    tickPuzzleSession(0);
    EXPECT_TRUE(tickPuzzleSession(savePauseMilliseconds));
    EXPECT_EQ(lineNoticeText(), notice);
    open(stepPuzzle(), "");
    EXPECT_EQ(lineNoticeText(), notice);
    mark(0, CellState::Filled);
    endPuzzleSession();
    EXPECT_EQ(readBytes(saveName(hookPuzzle())), old);
    EXPECT_EQ(readBytes(saveName(stepPuzzle())), corrupt);
    EXPECT_FALSE(std::filesystem::exists(saveName(stepPuzzle()) + ".bad"));
}

// A full disk: the write fails, a notice says so, and the old save stays whole.
TEST_F(PuzzleSession, AFailedWriteShowsANoticeAndKeepsTheOldSave) {
    open(hookPuzzle(), std::string(3000, 'h'));
    mark(0, CellState::Filled);
    endPuzzleSession();
    const std::string old = readBytes(saveName(hookPuzzle()));
    mark(1, CellState::Filled);
    tickPuzzleSession(0);
    {
        const FileSizeLimit limit(1000);
        EXPECT_TRUE(tickPuzzleSession(savePauseMilliseconds)) << "a notice is due";
    }
    EXPECT_NE(lineNoticeText().find("Progress not saved"), std::string::npos) << lineNoticeText();
    EXPECT_EQ(readBytes(saveName(hookPuzzle())), old);
    // The next pause writes it again, and the notice has gone with the change.
    mark(2, CellState::Empty);
    tickPuzzleSession(10000);
    EXPECT_FALSE(tickPuzzleSession(10000 + savePauseMilliseconds));
    EXPECT_EQ(lineNoticeText(), "");
    EXPECT_NE(readBytes(saveName(hookPuzzle())), old);
}

// A folder that refuses the save (a file where it should be, which stops root as well).
TEST_F(PuzzleSession, AFolderThatRefusesTheSaveShowsANotice) {
    std::filesystem::create_directories(folders.dataFolder());
    writeBytes(folders.dataFolder() + "/saves", "");
    open(hookPuzzle(), "hook.non");
    mark(0, CellState::Filled);
    tickPuzzleSession(0);
    EXPECT_TRUE(tickPuzzleSession(savePauseMilliseconds));
    EXPECT_NE(lineNoticeText().find("Progress not saved"), std::string::npos);
    EXPECT_EQ(boardGridText(), "#??\n???\n") << "the game goes on";
}

}  // namespace
