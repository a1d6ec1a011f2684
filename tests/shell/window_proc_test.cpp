// The window procedure on its own: pointer routing by mode, key flags, size, the rest.
#include <tuple>
#include <vector>

#include "puzzle/board_setup.h"
#include "screens/board/board_view.h"
#include "screens/board/line_highlight.h"
#include "screens/menu.h"
#include "screens/pages/library_screens.h"
#include "tests/shell/window_test_support.h"

namespace {

class WindowProc : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        system.registerWindowClass(windowProc);
        setupDefaultBoard();
        buildMenu();
    }

    std::int32_t send(const WindowMessage& message) {
        return windowProc(message.message, message.wParam, message.lParam);
    }
};

// A pixel and the board-plane point it maps to at cameraDepth -30 (24 pixels per unit).
struct BoardMapping {
    int pixelX;
    int pixelY;
    float x;
    float y;
};

const std::vector<BoardMapping> boardMappings = {
    {400, 300, 0.0f, 0.0f},
    {0, 0, -16.6667f, 12.5f},
    {799, 599, 16.625f, -12.4583f},
};

TEST_F(WindowProc, BoardPressesArriveMappedToTheBoardPlane) {
    for (const BoardMapping& mapping : boardMappings) {
        SCOPED_TRACE(testing::Message() << mapping.pixelX << "," << mapping.pixelY);
        // Pixel (0, 0) lies on the "Menu" label, whose press opens the menu: start afresh.
        gameState.mode = AppMode::Playing;
        EXPECT_EQ(send(pointer(Message::RightButtonDown, mapping.pixelX, mapping.pixelY)), 0);
        EXPECT_NEAR(gameState.rightPress.x, mapping.x, 1e-4);
        EXPECT_NEAR(gameState.rightPress.y, mapping.y, 1e-4);
        EXPECT_EQ(send(pointer(Message::LeftButtonDown, mapping.pixelX, mapping.pixelY)), 0);
        EXPECT_NEAR(gameState.leftPress.x, mapping.x, 1e-4);
        EXPECT_NEAR(gameState.leftPress.y, mapping.y, 1e-4);
    }
}

TEST_F(WindowProc, BoardClicksReachEveryBoardHandler) {
    // Pixel (138, 230) is board point (-10.92, 2.92): column 0, row 0 of the default grid.
    gameState.mode = AppMode::Playing;
    send(pointer(Message::LeftButtonDown, 138, 230));
    send(pointer(Message::MouseMove, 138, 230));
    EXPECT_EQ(gameState.board[0].selected, 1);
    send(pointer(Message::LeftButtonUp, 138, 230));
    EXPECT_EQ(gameState.board[0].state, CellState::Filled);
    EXPECT_EQ(gameState.board[0].selected, 0);
    send(pointer(Message::RightButtonDown, 138, 230));
    send(pointer(Message::RightButtonUp, 138, 230));
    EXPECT_EQ(gameState.board[0].state, CellState::Empty);
}

TEST_F(WindowProc, BoardMovesUnpackBothCoordinates) {
    // The label zone ends at pixel x 83 and y 40.
    gameState.mode = AppMode::Playing;
    send(pointer(Message::MouseMove, 83, 40));
    EXPECT_TRUE(gameState.menuLabelHover);
    send(pointer(Message::MouseMove, 84, 40));
    EXPECT_FALSE(gameState.menuLabelHover);
    send(pointer(Message::MouseMove, 83, 41));
    EXPECT_FALSE(gameState.menuLabelHover);
}

// A move over a cell highlights its lines; the pointer leaving the window takes that away.
TEST_F(WindowProc, ThePointerLeavingTheWindowEndsTheHighlight) {
    gameState.mode = AppMode::Playing;
    BoardCell cell{};
    send(pointer(Message::MouseMove, 138, 230));
    ASSERT_TRUE(highlightedCell(cell));
    EXPECT_EQ(cell.column, 0);
    EXPECT_EQ(cell.row, 0);
    send(WindowMessage{Message::MouseLeave, 0, 0});
    EXPECT_FALSE(highlightedCell(cell));
    send(pointer(Message::MouseMove, 138, 230));
    EXPECT_TRUE(highlightedCell(cell));
}

// Pixels on the text plane (36 pixels per unit) and the item a pointer move there hovers.
struct MenuHover {
    int pixelX;
    int pixelY;
    std::int32_t item;
};

TEST_F(WindowProc, MenuMovesHoverAtTheTextPlane) {
    gameState.mode = AppMode::Menu;
    const std::vector<MenuHover> hovers = {
        {100, 100, static_cast<std::int32_t>(MenuItemId::Back)},        // (-8.33, 5.56)
        {100, 120, NoMenuItem},                                         // y 5: on an edge
        {400, 100, static_cast<std::int32_t>(MenuItemId::BlackWhite)},  // (0, 5.56)
        {0, 0, NoMenuItem},                                             // (-11.11, 8.33)
        {400, 300, NoMenuItem},                                         // (0, 0)
    };
    for (const MenuHover& hover : hovers) {
        SCOPED_TRACE(testing::Message() << hover.pixelX << "," << hover.pixelY);
        EXPECT_EQ(send(pointer(Message::MouseMove, hover.pixelX, hover.pixelY)), 0);
        EXPECT_EQ(gameState.hoverItemId, hover.item);
        EXPECT_EQ(gameState.mode, AppMode::Menu);
    }
}

TEST_F(WindowProc, MenuLeftPressClicksTheItem) {
    gameState.mode = AppMode::Menu;
    send(pointer(Message::LeftButtonDown, 100, 100));  // "Back" with a puzzle ready
    EXPECT_EQ(gameState.mode, AppMode::Playing);
    EXPECT_EQ(gameState.menuPage, static_cast<std::int32_t>(MenuItemId::Back));
    EXPECT_EQ(count("sendMessage 16"), 0);
}

TEST_F(WindowProc, MenuIgnoresReleasesAndRightPresses) {
    gameState.mode = AppMode::Menu;
    for (Message message :
         {Message::LeftButtonUp, Message::RightButtonDown, Message::RightButtonUp}) {
        EXPECT_EQ(send(pointer(message, 100, 100)), 0);
    }
    EXPECT_EQ(gameState.mode, AppMode::Menu);
    EXPECT_EQ(gameState.menuPage, 9);
    EXPECT_EQ(gameState.hoverItemId, NoMenuItem);
    EXPECT_EQ(gameState.rightPress.x, 0.0f);
    EXPECT_EQ(gameState.rightPress.y, 0.0f);
}

TEST_F(WindowProc, QuittingIgnoresThePointer) {
    gameState.mode = AppMode::Quitting;
    for (Message message : {Message::MouseMove, Message::LeftButtonDown, Message::LeftButtonUp,
                            Message::RightButtonDown, Message::RightButtonUp}) {
        EXPECT_EQ(send(pointer(message, 138, 230)), 0);
        EXPECT_EQ(send(pointer(message, 40, 20)), 0);
    }
    EXPECT_EQ(gameState.mode, AppMode::Quitting);
    EXPECT_FALSE(gameState.menuLabelHover);
    EXPECT_EQ(gameState.leftPress.x, 0.0f);
    EXPECT_EQ(gameState.rightPress.x, 0.0f);
    EXPECT_EQ(gameState.hoverItemId, NoMenuItem);
    EXPECT_EQ(gameState.board[0].state, CellState::Unknown);
}

TEST_F(WindowProc, KeysSetAndClearOnlyTheirOwnFlag) {
    EXPECT_EQ(send(keyDown('A')), 0);
    EXPECT_EQ(keys['A'], 1);
    EXPECT_EQ(send(keyDown('A')), 0);  // auto-repeat
    EXPECT_EQ(keys['A'], 1);
    EXPECT_EQ(send(keyDown(VirtualKeyEscape)), 0);
    EXPECT_EQ(keys[VirtualKeyEscape], 1);
    EXPECT_EQ(send({Message::KeyUp, 'A', 0}), 0);
    EXPECT_EQ(keys['A'], 0);
    EXPECT_EQ(keys[VirtualKeyEscape], 1);
    int down = 0;
    for (std::int32_t flag : keys) {
        down += flag;
    }
    EXPECT_EQ(down, 1);
    // Escape only sets its flag: the frame loop, not the procedure, closes the window.
    EXPECT_EQ(count("sendMessage 16"), 0);
    EXPECT_EQ(count("postQuitMessage 0"), 0);
}

TEST_F(WindowProc, APressCountsOnceAfterItsReleaseAndAHeldKeyEveryTime) {
    send(keyDown('A'));
    send(keyUp('A'));
    EXPECT_EQ(keys['A'], 0);
    EXPECT_TRUE(takeKeyPress('A'));
    EXPECT_FALSE(takeKeyPress('A'));
    send(keyDown('B'));
    EXPECT_TRUE(takeKeyPress('B'));
    EXPECT_TRUE(takeKeyPress('B'));
    send(keyUp('B'));
    EXPECT_FALSE(takeKeyPress('B'));
    EXPECT_FALSE(takeKeyPress(0x10000));
}

// Key presses reach the board's keys on the board screen only, Ctrl as its flag holds it.
TEST_F(WindowProc, BoardKeysArriveWithTheModifiersHeld) {
    gameState.mode = AppMode::Menu;
    send(keyDown(0x27));  // Right
    EXPECT_EQ(gameState.cursor.column, 0);
    gameState.mode = AppMode::Playing;
    send(keyDown(0x27));
    EXPECT_EQ(gameState.cursor.column, 1);
    send(keyDown(0x20));  // Space
    EXPECT_EQ(gameState.board[1].state, CellState::Filled);
    send(keyDown(0x11));  // Ctrl, then Z
    send(keyDown('Z'));
    EXPECT_EQ(gameState.board[1].state, CellState::Unknown);
    send({Message::KeyUp, 0x11, 0});
    send(keyDown('Z'));  // a plain Z does nothing
    EXPECT_EQ(gameState.board[1].state, CellState::Unknown);
}

// The repeat flag reaches the board: Space's repeat in the frame of its press is held back.
TEST_F(WindowProc, BoardKeysArriveWithTheirRepeatFlag) {
    send(keyDown(0x20));
    send(keyRepeat(0x20));
    EXPECT_EQ(gameState.board[0].state, CellState::Filled);
}

TEST_F(WindowProc, KeyCodesBeyondTheTableAreIgnored) {
    EXPECT_EQ(send(keyDown(256)), 0);
    EXPECT_EQ(send(keyDown(0x10000)), 0);
    for (std::int32_t flag : keys) {
        EXPECT_EQ(flag, 0);
    }
}

TEST_F(WindowProc, SizeReachesResizeWithWidthLowAndHeightHigh) {
    EXPECT_EQ(send({Message::Size, 0, packWords(640, 0)}), 0);
    EXPECT_EQ(send({Message::Size, 0, packWords(800, 600)}), 0);
    EXPECT_EQ(count("resizeGL 640 0 board columns 26"), 1);
    EXPECT_EQ(count("resizeGL 800 600 board columns 26"), 1);
}

// After a size message the pointer maps through the new size: 43.2 pixels a unit at depth -30 in
// 1920 x 1080 and at depth -20 in 1280 x 720, the middles at (960, 540) and (640, 360).
TEST_F(WindowProc, ThePointerFollowsTheSizeMessage) {
    gameState.mode = AppMode::Playing;
    send({Message::Size, 0, packWords(1920, 1080)});
    send(pointer(Message::RightButtonDown, 1392, 108));
    EXPECT_NEAR(gameState.rightPress.x, 10.0f, 1e-4);
    EXPECT_NEAR(gameState.rightPress.y, 10.0f, 1e-4);
    // Pixel (138, 230), cell 0 of the default board at 800 x 600, lies off the grid here.
    send(pointer(Message::LeftButtonDown, 138, 230));
    send(pointer(Message::LeftButtonUp, 138, 230));
    EXPECT_EQ(gameState.board[0].state, CellState::Unknown);
    // The same cell's middle, (-10.925, 2.925), is pixel (488, 414) here.
    send(pointer(Message::LeftButtonDown, 488, 414));
    send(pointer(Message::LeftButtonUp, 488, 414));
    EXPECT_EQ(gameState.board[0].state, CellState::Filled);

    gameState.mode = AppMode::Menu;
    send({Message::Size, 0, packWords(1280, 720)});
    // "Back" spans x -10..-6, y 5..6 of the text plane: pixels 208..380, 101..144.
    send(pointer(Message::MouseMove, 300, 120));
    EXPECT_EQ(gameState.hoverItemId, static_cast<std::int32_t>(MenuItemId::Back));
    send(pointer(Message::MouseMove, 200, 120));
    EXPECT_EQ(gameState.hoverItemId, NoMenuItem);
}

// A middle drag that leaves the window goes on panning: the system keeps the pointer for the drag
// and gives its pixels left of and above the window as negative numbers.
TEST_F(WindowProc, AMiddleDragPansOnOutsideTheWindow) {
    gameState.mode = AppMode::Playing;
    zoomAbout(BoardPoint{0.0f, 0.0f}, 3.0f);
    send(pointer(Message::MiddleButtonDown, 30, 40));
    send(pointer(Message::MouseMove, 10, 20));
    const BoardView before = gameState.view;
    send(pointer(Message::MouseMove, -38, -28));  // 48 pixels on, 2 units at 24 pixels a unit
    EXPECT_NEAR(gameState.view.offsetX, before.offsetX - 2.0f, 1e-4);
    EXPECT_NEAR(gameState.view.offsetY, before.offsetY + 2.0f, 1e-4);
    send(pointer(Message::MiddleButtonUp, -38, -28));
    send(pointer(Message::MouseMove, -100, -100));
    EXPECT_NEAR(gameState.view.offsetX, before.offsetX - 2.0f, 1e-4);
}

// The label's zone keeps to the window's top-left corner and grows with its height: 1.8 times
// 83 by 40 pixels in 1920 x 1080.
TEST_F(WindowProc, TheLabelZoneKeepsToTheCornerAtAnySize) {
    gameState.mode = AppMode::Playing;
    send({Message::Size, 0, packWords(1920, 1080)});
    for (const auto& [x, y, inside] : std::vector<std::tuple<int, int, bool>>{
             {0, 0, true}, {149, 73, true}, {151, 40, false}, {40, 75, false}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        send(pointer(Message::MouseMove, x, y));
        EXPECT_EQ(gameState.menuLabelHover, inside);
    }
}

TEST_F(WindowProc, DestroyRunsTheTeardownInOrder) {
    EXPECT_EQ(send({Message::Create, 0, 0}), 0);
    system.calls.clear();
    EXPECT_EQ(send({Message::Destroy, 0, 0}), 0);
    const std::vector<std::string> expected = {
        "restoreDisplayMode",   "makeCurrent none",  "deleteContext",
        "releaseDeviceContext", "postQuitMessage 0",
    };
    EXPECT_EQ(system.calls, expected);
}

TEST_F(WindowProc, OtherMessagesGoToDefaultProcessing) {
    EXPECT_EQ(send(pointer(Message::LeftButtonDoubleClick, 100, 100)), system.defaultResult);
    EXPECT_EQ(count("defaultProcedure 515"), 1);
    EXPECT_EQ(send({static_cast<Message>(0x000F), 0, 0}), system.defaultResult);
    EXPECT_EQ(count("defaultProcedure 15"), 1);
}

// Escape on the library goes back to the menu; neither it nor its repeats, once the menu shows,
// reach the frame loop, which would end the game. A new press there still does.
TEST_F(WindowProc, EscapeOnTheLibraryGoesBackWithoutEndingTheGame) {
    showLibrary();
    send(keyDown(VirtualKeyEscape));
    EXPECT_EQ(gameState.mode, AppMode::Menu);
    EXPECT_FALSE(takeKeyPress(VirtualKeyEscape));
    send(keyRepeat(VirtualKeyEscape));
    EXPECT_FALSE(takeKeyPress(VirtualKeyEscape));
    send(keyUp(VirtualKeyEscape));
    send(keyDown(VirtualKeyEscape));
    EXPECT_TRUE(takeKeyPress(VirtualKeyEscape));
}

// The library's pointer messages reach its page: a click on "Open..." (pixel 290, 25) shows the
// Open page, and a key its list.
TEST_F(WindowProc, TheLibrarysPointerAndKeysReachItsScreens) {
    showLibrary();
    send(pointer(Message::MouseMove, 290, 25));
    send(pointer(Message::LeftButtonDown, 290, 25));
    EXPECT_EQ(libraryScreen(), LibraryScreen::OpenFile);
    send(keyDown(VirtualKeyEscape));
    EXPECT_EQ(libraryScreen(), LibraryScreen::Shelf);
    EXPECT_EQ(gameState.mode, AppMode::Library);
}

}  // namespace
