// The board's keys: the cursor, Space and X, Shift rectangles, colour digits, undo and redo.
#include "screens/board/board_keys.h"
#include "screens/hint/hint.h"

#include <gtest/gtest.h>

#include <string>

#include "puzzle/board_setup.h"
#include "puzzle/game_state.h"
#include "puzzle/grid_text.h"
#include "puzzle/picture_clues.h"
#include "screens/board/board_pointer.h"
#include "screens/board/key_repeats.h"

namespace {

constexpr KeyModifiers none{false, false};
constexpr KeyModifiers shift{true, false};
constexpr KeyModifiers control{false, true};
constexpr KeyModifiers controlShift{true, true};

// A blank 4 x 3 board; its clues: rows 1 / 0 / 2, columns 0 / 1 / 0 / 1.
class BoardKeys : public ::testing::Test {
  protected:
    void SetUp() override {
        gameState = GameState{};
        setupDefaultBoard();
        putGridOnBoard(parseGridText("????\n????\n????\n"));
        gameState.clueTable.assign(7, ClueList{Clue{1, 0, 0, 0, false}});
    }

    static void press(std::uint32_t key, KeyModifiers modifiers = none) {
        boardKeyDown(key, modifiers, false);
    }
    // The key's auto-repeat while it is held.
    static void repeat(std::uint32_t key, KeyModifiers modifiers = none, int times = 1) {
        for (int i = 0; i < times; ++i) {
            boardKeyDown(key, modifiers, true);
        }
    }
    static int undoSteps() { return static_cast<int>(gameState.history.undoSteps.size()); }
    static std::string board() { return boardGridText(); }
    static int selected() {
        int count = 0;
        for (const Cell& cell : gameState.board) {
            count += cell.selected;
        }
        return count;
    }
};

TEST_F(BoardKeys, ArrowsMoveTheCursorAndStopAtTheEdges) {
    EXPECT_FALSE(gameState.cursorShown);
    press(BoardKey::Right);
    press(BoardKey::Down);
    EXPECT_EQ(gameState.cursor.column, 1);
    EXPECT_EQ(gameState.cursor.row, 1);
    EXPECT_TRUE(gameState.cursorShown);
    for (int i = 0; i < 6; ++i) {
        press(BoardKey::Right);
        press(BoardKey::Down);
    }
    EXPECT_EQ(gameState.cursor.column, 3);
    EXPECT_EQ(gameState.cursor.row, 2);
    for (int i = 0; i < 6; ++i) {
        press(BoardKey::Left);
        press(BoardKey::Up);
    }
    EXPECT_EQ(gameState.cursor.column, 0);
    EXPECT_EQ(gameState.cursor.row, 0);
}

TEST_F(BoardKeys, SpacePaintsOrClearsAndXMarksTheCursorCell) {
    gameState.currentColor = 0;
    press(BoardKey::Space);
    EXPECT_EQ(board(), "#???\n????\n????\n");
    press(BoardKey::Space);
    EXPECT_EQ(board(), "????\n????\n????\n");
    press(BoardKey::Right);
    press('X');
    EXPECT_EQ(board(), "?.??\n????\n????\n");
    press('X');
    EXPECT_EQ(board(), "????\n????\n????\n");
}

// Shift+arrows stretch a rectangle from where they began, shown as a drag's; Space then
// paints it whole, as a drag's release would; an arrow without Shift drops it.
TEST_F(BoardKeys, ShiftArrowsSelectARectangleThatSpaceOrXApplies) {
    press(BoardKey::Right);
    press(BoardKey::Right, shift);
    press(BoardKey::Down, shift);
    EXPECT_EQ(selected(), 4);
    press(BoardKey::Space);
    EXPECT_EQ(board(), "?##?\n?##?\n????\n");
    EXPECT_EQ(selected(), 0);

    press(BoardKey::Left, shift);
    press(BoardKey::Left, shift);
    EXPECT_EQ(selected(), 3);  // from (2, 1) to (0, 1)
    press('X');
    EXPECT_EQ(board(), "?##?\n...?\n????\n");

    press(BoardKey::Down, shift);
    EXPECT_EQ(selected(), 2);
    press(BoardKey::Right);
    EXPECT_EQ(selected(), 0);
    press(BoardKey::Space);
    EXPECT_EQ(board(), "?##?\n...?\n?#??\n");
}

TEST_F(BoardKeys, ControlZUndoesAndControlYOrControlShiftZRedo) {
    press(BoardKey::Space);
    press(BoardKey::Right);
    press(BoardKey::Space);
    EXPECT_EQ(board(), "##??\n????\n????\n");
    press('Z', control);
    EXPECT_EQ(board(), "#???\n????\n????\n");
    press('Z', control);
    EXPECT_EQ(board(), "????\n????\n????\n");
    press('Y', control);
    EXPECT_EQ(board(), "#???\n????\n????\n");
    press('Z', controlShift);
    EXPECT_EQ(board(), "##??\n????\n????\n");
    // A pointer drag over cells (2, 0) to (3, 0) is undone the same way.
    computeLayout();
    const BoardLayout& l = gameState.layout;
    const float y = l.gridTop - 0.5f * l.cellSize;
    boardLeftPress(l.gridLeft + 2.5f * l.cellSize, y);
    boardPointerMove(l.gridLeft + 3.5f * l.cellSize, y);
    boardLeftRelease(l.gridLeft + 3.5f * l.cellSize, y);
    EXPECT_EQ(board(), "####\n????\n????\n");
    press('Z', control);
    EXPECT_EQ(board(), "##??\n????\n????\n");
}

// Rows use colour 4 then 2, a column adds 6, and 4 again: digits 1, 2, 3 pick 4, 2, 6.
TEST_F(BoardKeys, DigitsPickTheClueColoursInTheirOrder) {
    gameState.colorMode = true;
    gameState.clueTable = {
        ClueList{Clue{1, 4, 0, 0, false}, Clue{1, 2, 0, 0, false}},
        ClueList{Clue{0, 15, 0, 0, false}},
        ClueList{Clue{2, 2, 0, 0, false}},
        ClueList{Clue{1, 6, 0, 0, false}, Clue{1, 4, 0, 0, false}},
    };
    const std::pair<char, int> picks[] = {{'1', 4}, {'2', 2}, {'3', 6}, {'4', 6}, {'9', 6}};
    for (auto [key, color] : picks) {
        press(static_cast<std::uint32_t>(key));
        EXPECT_EQ(gameState.currentColor, color) << key;
    }
    gameState.colorMode = false;
    gameState.currentColor = 0;
    press('1');
    EXPECT_EQ(gameState.currentColor, 0);
}

TEST_F(BoardKeys, HAndTheKeysOfNoActionChangeNothing) {
    for (std::uint32_t key : {std::uint32_t{'H'}, std::uint32_t{'Q'}, std::uint32_t{0x70}}) {
        press(key);
        press(key, control);
    }
    EXPECT_FALSE(gameState.cursorShown);
    EXPECT_EQ(board(), "????\n????\n????\n");
}

// The pointer takes over: moving it hides the cursor and drops a Shift rectangle.
TEST_F(BoardKeys, ThePointerHidesTheCursor) {
    press(BoardKey::Right, shift);
    ASSERT_EQ(selected(), 2);
    boardPointerMove(-100, -100);
    EXPECT_FALSE(gameState.cursorShown);
    EXPECT_EQ(selected(), 0);
    EXPECT_FALSE(gameState.keyRectangle);
}

// Held keys: a frame's worth of repeats does at most one action, a held H no hint at all, and
// cheap keys repeat freely.
using BoardKeyRepeats = BoardKeys;

// Each action moves the undo history by one step: Space and X add one, undo takes one back,
// redo gives one again.
TEST_F(BoardKeyRepeats, ActionKeysActAtMostOncePerFrameWhileHeld) {
    struct HeldKey {
        const char* name;
        std::uint32_t key;
        KeyModifiers modifiers;
        int stepsPerAction;
    };
    const HeldKey heldKeys[] = {
        {"Space", BoardKey::Space, none, 1},    {"X", 'X', none, 1},
        {"Ctrl+Z", 'Z', control, -1},           {"Ctrl+Y", 'Y', control, 1},
        {"Ctrl+Shift+Z", 'Z', controlShift, 1},
    };
    for (const HeldKey& held : heldKeys) {
        SetUp();
        // Six steps, three of them undone: room for three undos and three redos.
        for (int i = 0; i < 6; ++i) {
            press(BoardKey::Space);
        }
        for (int i = 0; i < 3; ++i) {
            press('Z', control);
        }
        keyRepeatsFrameShown();
        const int start = undoSteps();
        press(held.key, held.modifiers);
        repeat(held.key, held.modifiers, 5);
        EXPECT_EQ(undoSteps() - start, held.stepsPerAction) << held.name << ", first frame";
        for (int frame = 2; frame <= 3; ++frame) {
            keyRepeatsFrameShown();
            repeat(held.key, held.modifiers, 5);
            EXPECT_EQ(undoSteps() - start, frame * held.stepsPerAction)
                << held.name << ", frame " << frame;
        }
    }
}

// The rule holds back repeats only: quick presses all act, and an action that acted in a frame
// holds back the repeats of every other action key in it.
TEST_F(BoardKeyRepeats, PressesAlwaysActAndOneActionHoldsBackEveryRepeat) {
    press(BoardKey::Space);
    press(BoardKey::Right);
    press(BoardKey::Space);
    EXPECT_EQ(board(), "##??\n????\n????\n");
    repeat('X');
    EXPECT_EQ(board(), "##??\n????\n????\n");
    repeat('Z', control);
    EXPECT_EQ(board(), "##??\n????\n????\n");
    keyRepeatsFrameShown();
    repeat('X');
    EXPECT_EQ(board(), "#.??\n????\n????\n");
}

TEST_F(BoardKeyRepeats, HeldArrowsAndDigitsActOnEveryRepeat) {
    press(BoardKey::Space);  // an action in this frame holds back action repeats only
    press(BoardKey::Right);
    repeat(BoardKey::Right, none, 2);
    EXPECT_EQ(gameState.cursor.column, 3);
    repeat(BoardKey::Down, shift, 2);
    EXPECT_EQ(gameState.cursor.row, 2);
    EXPECT_EQ(selected(), 3);
    gameState.colorMode = true;
    gameState.clueTable = {ClueList{Clue{1, 4, 0, 0, false}, Clue{1, 2, 0, 0, false}}};
    repeat('2');
    EXPECT_EQ(gameState.currentColor, 2);
}

// A hint is asked for, then set, by fresh presses of H; held, H does no more than its first press.
TEST_F(BoardKeyRepeats, HeldHGivesOneHintAndOnlyAFreshPressAnother) {
    const GridText picture = parseGridText("##..\n....\n.###\n");
    gameState.clueTable = clueTableOfPicture(picture.cells, 4, 3, false);
    press('H');
    finishPendingHint();
    ASSERT_TRUE(gameState.hint.proposed);
    press('H');
    for (int frame = 0; frame < 4; ++frame) {
        repeat('H', none, 3);
        keyRepeatsFrameShown();
    }
    EXPECT_EQ(undoSteps(), 1);
    EXPECT_FALSE(hintPending());
    press('H');
    repeat('H');
    finishPendingHint();
    press('H');
    EXPECT_EQ(undoSteps(), 2);
}

}  // namespace
