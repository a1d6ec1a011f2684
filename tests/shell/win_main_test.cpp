// The start-up order, the frame loop's close paths and the start-up failures.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "library/settings.h"
#include "puzzle/tick_count.h"
#include "screens/hint/hint.h"
#include "screens/hint/mark_check.h"
#include "screens/session/puzzle_session.h"
#include "shell/win_main.h"
#include "tests/shell/window_test_support.h"

namespace {

// Pixels of the board's "Menu" label and of the menu's "Exit" item, worked from their zones.
constexpr int menuLabelX = 40, menuLabelY = 20;
constexpr int exitItemX = 76, exitItemY = 318;
// The menu's "Home Page" item: world (-9, 1.5) on the text plane.
constexpr int homePageX = 76, homePageY = 246;

bool fileExists(const char* name) {
    return std::ifstream(name).good();
}

using StartUp = WindowTest;
using FrameLoop = WindowTest;

// The loop with no expose between frames: it draws only for a message or the hint's outline.
class Rest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        system.exposeWhenIdle = false;
    }
};

TEST_F(StartUp, RunsInOrderAndEscapeBeforeTheFirstFrameStillDrawsIt) {
    system.inputAfterFrame[0] = {keyDown(VirtualKeyEscape)};
    EXPECT_EQ(winMain(), 1);
    const std::vector<std::string> expected = {
        "registerWindowClass",
        "usableArea",
        "createWindow The Grilo - Japanese Puzzles 0 0 800 600",
        "getDeviceContext",
        "choosePixelFormat double 16 24 0",
        "setPixelFormat 7",
        "createContext",
        "makeCurrent context",
        "clientSize",
        "initGL 800 600",
        "changeDisplayMode 800 600",
        "showWindow",
        "resizeGL 800 600 board columns 0",
        "drawScene",
        "swapBuffers",
        "sendMessage 16",
        "restoreDisplayMode",
        "makeCurrent none",
        "deleteContext",
        "releaseDeviceContext",
        "postQuitMessage 0",
        "getMessage quit",
    };
    EXPECT_EQ(system.calls, expected);
    EXPECT_TRUE(system.boxes.empty());
}

// The window opens at the saved size where the screen's usable area holds it, else as large as
// the area is, at the area's top-left corner; never outside the sizes the settings allow.
TEST_F(StartUp, TheWindowOpensAsLargeAsTheUsableAreaHoldsAtMost) {
    const struct {
        const char* name;
        std::int32_t savedWidth;
        std::int32_t savedHeight;
        ScreenArea usable;
        const char* window;
    } cases[] = {
        {"a screen larger than the window", 800, 600, {0, 0, 1920, 1080}, "0 0 800 600"},
        {"a screen smaller than the window", 800, 600, {0, 0, 640, 480}, "0 0 640 480"},
        {"a panel above and a size saved on a larger screen",
         1600,
         1200,
         {0, 32, 1280, 992},
         "0 32 1280 992"},
        {"only the height too large", 1000, 900, {0, 0, 1280, 720}, "0 0 1000 720"},
        {"an area smaller than the settings allow", 800, 600, {10, 0, 150, 120}, "10 0 200 200"},
        {"an area that cannot be told", 1600, 1200, {0, 0, 0, 0}, "0 0 1600 1200"},
    };
    for (const auto& screen : cases) {
        SCOPED_TRACE(screen.name);
        SetUp();
        Settings settings;
        settings.windowWidth = screen.savedWidth;
        settings.windowHeight = screen.savedHeight;
        std::string problem;
        ASSERT_TRUE(storeSettings(settings, problem)) << problem;
        RecordingPlatform run;
        run.usable = screen.usable;
        run.inputAfterFrame[1] = {keyDown(VirtualKeyEscape)};
        EXPECT_EQ(winMain(), 1);
        const std::string window = screen.window;
        EXPECT_EQ(std::count(run.calls.begin(), run.calls.end(),
                             "createWindow The Grilo - Japanese Puzzles " + window),
                  1);
        const std::string size = window.substr(window.find(' ', window.find(' ') + 1) + 1);
        EXPECT_EQ(std::count(run.calls.begin(), run.calls.end(), "changeDisplayMode " + size), 1);
    }
    usePlatform(system);
}

TEST_F(StartUp, FirstFrameShowsTheGeneratedTenByTenPuzzleWithMenuAndPalette) {
    system.inputAfterFrame[1] = {keyDown(VirtualKeyEscape)};
    EXPECT_EQ(winMain(), 1);
    ASSERT_FALSE(drawnFrames.empty());
    const FrameSnapshot& first = drawnFrames.front();
    EXPECT_EQ(first.mode, AppMode::Playing);
    EXPECT_EQ(first.width, 10);
    EXPECT_EQ(first.height, 10);
    EXPECT_EQ(first.menuItems, 13u);
    EXPECT_EQ(first.paletteEntries, 16u);
    EXPECT_FALSE(gameState.colorMode);
}

TEST_F(StartUp, HomePageOpensItsAddressThroughThePlatform) {
    system.inputAfterFrame[1] = {pointer(Message::LeftButtonDown, menuLabelX, menuLabelY)};
    system.inputAfterFrame[2] = {pointer(Message::LeftButtonDown, homePageX, homePageY),
                                 keyDown(VirtualKeyEscape)};
    EXPECT_EQ(winMain(), 1);
    EXPECT_EQ(std::count_if(system.calls.begin(), system.calls.end(),
                            [](const std::string& call) { return call.rfind("openUrl ", 0) == 0; }),
              1);
}

// A folder where the puzzle file goes: one box names the file, and the first frame still shows
// the blank puzzle with its clues, never the picture.
TEST_F(StartUp, UnwritablePuzzleFileIsToldOnceAndTheBlankPuzzleIsPlayed) {
    std::filesystem::remove_all("generated.pzl");
    std::filesystem::create_directory("generated.pzl");
    system.inputAfterFrame[2] = {keyDown(VirtualKeyEscape)};
    EXPECT_EQ(winMain(), 1);
    std::filesystem::remove("generated.pzl");
    ASSERT_EQ(system.boxes.size(), 1u);
    EXPECT_NE(system.boxes[0].text.find("generated.pzl"), std::string::npos);
    EXPECT_EQ(system.frames, 3);
    EXPECT_EQ(gameState.clueTable.size(), 20u);
    EXPECT_TRUE(std::all_of(gameState.board.begin(), gameState.board.end(),
                            [](const Cell& cell) { return cell.state == CellState::Unknown; }));
}

// Escape is seen after the frame that follows its key-down: one more frame, then the close.
struct EscapeCase {
    const char* screen;
    std::map<int, std::vector<WindowMessage>> input;
    int framesDrawn;
    AppMode lastFrameMode;
};

TEST_F(FrameLoop, EscapeDrawsExactlyOneMoreFrameOnBoardAndMenu) {
    const std::vector<EscapeCase> cases = {
        {"board", {{2, {keyDown(VirtualKeyEscape)}}}, 3, AppMode::Playing},
        {"menu",
         {{1, {pointer(Message::LeftButtonDown, menuLabelX, menuLabelY)}},
          {3, {keyDown(VirtualKeyEscape)}}},
         4,
         AppMode::Menu},
    };
    for (const EscapeCase& escape : cases) {
        SCOPED_TRACE(escape.screen);
        SetUp();
        RecordingPlatform run;
        run.inputAfterFrame = escape.input;
        EXPECT_EQ(winMain(), 1);
        EXPECT_EQ(run.frames, escape.framesDrawn);
        ASSERT_EQ(static_cast<int>(drawnFrames.size()), escape.framesDrawn);
        EXPECT_EQ(drawnFrames.back().mode, escape.lastFrameMode);
        ASSERT_GE(run.calls.size(), 3u);
        EXPECT_EQ(run.calls[run.calls.size() - 3], "releaseDeviceContext");
        EXPECT_EQ(run.calls.back(), "getMessage quit");
    }
    usePlatform(system);
}

// A tap whose press and release both wait for the same pass still counts: the frame drawn after
// it is the last one, as with a held key.
TEST_F(FrameLoop, EscapeTappedWithinOnePassStillCloses) {
    system.inputAfterFrame[2] = {keyDown(VirtualKeyEscape), keyUp(VirtualKeyEscape)};
    EXPECT_EQ(winMain(), 1);
    EXPECT_EQ(system.frames, 3);
    EXPECT_EQ(count("sendMessage 16"), 1);
}

TEST_F(FrameLoop, ExitClosesWithinTheClickSoNoQuittingFrameIsShown) {
    system.inputAfterFrame[1] = {pointer(Message::LeftButtonDown, menuLabelX, menuLabelY)};
    system.inputAfterFrame[2] = {pointer(Message::MouseMove, exitItemX, exitItemY),
                                 pointer(Message::LeftButtonDown, exitItemX, exitItemY),
                                 pointer(Message::LeftButtonUp, exitItemX, exitItemY)};
    EXPECT_EQ(winMain(), 1);
    ASSERT_EQ(drawnFrames.size(), 2u);
    EXPECT_EQ(drawnFrames[0].mode, AppMode::Playing);
    EXPECT_EQ(drawnFrames[1].mode, AppMode::Menu);
    EXPECT_EQ(gameState.mode, AppMode::Quitting);
    EXPECT_EQ(count("sendMessage 16"), 1);
    EXPECT_EQ(count("restoreDisplayMode"), 1);
}

TEST_F(FrameLoop, AllWaitingMessagesAreHandledInOrderBeforeTheNextFrame) {
    system.inputAfterFrame[1] = {pointer(Message::MouseMove, 500, 500),
                                 pointer(Message::MouseMove, menuLabelX, menuLabelY)};
    system.inputAfterFrame[2] = {pointer(Message::MouseMove, menuLabelX, menuLabelY),
                                 pointer(Message::MouseMove, 500, 500)};
    system.inputAfterFrame[3] = {keyDown(VirtualKeyEscape)};
    EXPECT_EQ(winMain(), 1);
    ASSERT_EQ(drawnFrames.size(), 4u);
    EXPECT_FALSE(drawnFrames[0].menuLabelHover);
    EXPECT_TRUE(drawnFrames[1].menuLabelHover);
    EXPECT_FALSE(drawnFrames[2].menuLabelHover);
}

// Each GL set-up step that fails shows its box once; start-up still runs, no frame is drawn.
struct SetupFailure {
    bool RecordingPlatform::*flag;
    const char* text;
};

// Held Space: its press paints the cursor's cell, and the repeats of the next frame clear it
// once; the rest of each frame's repeats are dropped.
TEST_F(FrameLoop, HeldSpaceActsOncePerFrame) {
    system.inputAfterFrame[1] = {keyDown(0x20), keyRepeat(0x20), keyRepeat(0x20)};
    system.inputAfterFrame[2] = {keyRepeat(0x20), keyRepeat(0x20), keyRepeat(0x20)};
    system.inputAfterFrame[3] = {keyDown(VirtualKeyEscape)};
    EXPECT_EQ(winMain(), 1);
    EXPECT_EQ(gameState.history.undoSteps.size(), 2u);
    EXPECT_EQ(gameState.board[0].state, CellState::Unknown);
}

TEST_F(FrameLoop, AFailingGlSetupStepShowsItsBoxOnceAndEndsWithoutAFrame) {
    const std::vector<SetupFailure> failures = {
        {&RecordingPlatform::failChoosePixelFormat, "Can't Find A Suitable PixelFormat."},
        {&RecordingPlatform::failSetPixelFormat, "Can't Set The PixelFormat."},
        {&RecordingPlatform::failCreateContext, "Can't Create A GL Rendering Context."},
        {&RecordingPlatform::failMakeCurrent, "Can't activate GLRC."},
    };
    for (const SetupFailure& failure : failures) {
        SCOPED_TRACE(failure.text);
        SetUp();
        std::remove("generated.pzl");
        RecordingPlatform run;
        run.*failure.flag = true;
        EXPECT_EQ(winMain(), 1);
        ASSERT_EQ(run.boxes.size(), 1u);
        EXPECT_EQ(run.boxes[0].text, failure.text);
        EXPECT_EQ(run.boxes[0].caption, "Error");
        EXPECT_EQ(run.boxes[0].icon, BoxIcon::Error);
        EXPECT_EQ(run.frames, 0);
        EXPECT_TRUE(drawnFrames.empty());
        EXPECT_TRUE(fileExists("generated.pzl"));
        EXPECT_EQ(gameState.width, 10);
        EXPECT_EQ(gameState.height, 10);
        const auto called = [&run](const std::string& call) {
            return std::count(run.calls.begin(), run.calls.end(), call);
        };
        EXPECT_EQ(called("postQuitMessage 0"), 1);
        EXPECT_EQ(called("changeDisplayMode 800 600"), 1);
        EXPECT_EQ(called("showWindow"), 1);
        EXPECT_EQ(called("initGL 800 600"), 0);
        // No teardown on this path: nothing is released or restored.
        EXPECT_EQ(called("restoreDisplayMode"), 0);
        EXPECT_EQ(called("deleteContext"), 0);
        EXPECT_EQ(called("releaseDeviceContext"), 0);
    }
    usePlatform(system);
}

TEST_F(FrameLoop, SetupStopsAtTheFirstFailingStep) {
    system.failSetPixelFormat = true;
    EXPECT_EQ(winMain(), 1);
    EXPECT_EQ(count("createContext"), 0);
    EXPECT_EQ(count("makeCurrent context"), 0);
    EXPECT_EQ(count("clientSize"), 0);
}

TEST_F(FrameLoop, UnregisteredClassShowsItsBoxAndEndsWithCodeZero) {
    system.failRegister = true;
    EXPECT_EQ(winMain(), 0);
    const std::vector<std::string> expected = {
        "registerWindowClass",
        "messageBox Failed To Register The Window Class. | Error",
    };
    EXPECT_EQ(system.calls, expected);
    ASSERT_EQ(system.boxes.size(), 1u);
    EXPECT_EQ(system.boxes[0].icon, BoxIcon::Error);
    EXPECT_TRUE(gameState.board.empty());
}

TEST_F(FrameLoop, UncreatableWindowShowsItsBoxBeforeTheDisplayChanges) {
    system.failCreateWindow = true;
    EXPECT_EQ(winMain(), 0);
    const std::vector<std::string> expected = {
        "registerWindowClass",
        "usableArea",
        "createWindow The Grilo - Japanese Puzzles 0 0 800 600",
        "messageBox Window Creation Error. | Error",
    };
    EXPECT_EQ(system.calls, expected);
    ASSERT_EQ(system.boxes.size(), 1u);
    EXPECT_EQ(system.boxes[0].icon, BoxIcon::Error);
}

// Waits that come to nothing (a real wait for ever would not return at all) draw nothing.
TEST_F(Rest, AStillBoardPresentsNoFramesWhileNoMessageComes) {
    system.inputAfterWait[6] = {keyDown(VirtualKeyEscape)};
    EXPECT_EQ(winMain(), 1);
    EXPECT_EQ(system.frames, 2);
    const std::vector<std::int32_t> forever(6, waitForever);
    EXPECT_EQ(system.waits, forever);
}

struct RestMessage {
    const char* name;
    std::vector<WindowMessage> messages;
};

// Whatever the message, even one that changes nothing on the screen, one frame follows; messages
// that wait together share their frame.
TEST_F(Rest, EachWakeWithMessagesDrawsOneFrame) {
    const std::vector<RestMessage> cases = {
        {"move", {pointer(Message::MouseMove, 500, 500)}},
        {"left click on the background",
         {pointer(Message::LeftButtonDown, 780, 580), pointer(Message::LeftButtonUp, 780, 580)}},
        {"right press", {pointer(Message::RightButtonDown, 780, 580)}},
        {"middle press", {pointer(Message::MiddleButtonDown, 780, 580)}},
        {"wheel", {{Message::MouseWheel, static_cast<std::uintptr_t>(packWords(0, 120)), 0}}},
        {"key", {keyDown('A'), keyUp('A')}},
        {"size", {{Message::Size, 0, packWords(640, 480)}}},
        {"expose", {{Message::Paint, 0, 0}}},
        {"several moves",
         {pointer(Message::MouseMove, 500, 500), pointer(Message::MouseMove, 600, 500),
          pointer(Message::MouseMove, 700, 500)}},
    };
    for (const RestMessage& rest : cases) {
        SCOPED_TRACE(rest.name);
        SetUp();
        RecordingPlatform run;
        run.exposeWhenIdle = false;
        run.inputAfterWait[1] = rest.messages;
        run.inputAfterWait[3] = {keyDown(VirtualKeyEscape)};
        EXPECT_EQ(winMain(), 1);
        // The first frame, the message's, Escape's.
        EXPECT_EQ(run.frames, 3);
        EXPECT_EQ(run.waits.size(), 3u);
    }
    usePlatform(system);
}

// A hint is worked out while the loop runs on: while it is pending the loop looks for it at
// short intervals, shows it when it comes, and a second H sets its cells; their outline goes by
// itself: the loop wakes when it ends, draws it away, and then waits for messages alone.
TEST_F(Rest, AHintIsAwaitedThenItsOutlineIsDrawnAwayWhenItEnds) {
    setTickSource([] { return 1u; });
    // The session's time passes with the waits, as the outline's does.
    std::uint32_t sessionNow = 5000;
    setPuzzleSessionClock([&sessionNow] { return sessionNow; });
    system.inputAfterFrame[1] = {keyDown('H'), keyUp('H')};
    bool secondPress = false;
    std::vector<std::int32_t> pendingWaits;
    system.onWait = [&](std::int32_t milliseconds) {
        if (hintPending()) {
            pendingWaits.push_back(milliseconds);
        }
        // A wait that returns at its timeout has let that much of the outline's time pass, and
        // the worker's time too.
        if (milliseconds != waitForever) {
            gameState.hint.shownAt -= static_cast<std::uint32_t>(milliseconds);
            sessionNow += static_cast<std::uint32_t>(milliseconds);
        }
        awaitPendingHint();
        if (milliseconds == waitForever) {
            const int wait = static_cast<int>(system.waits.size());
            if (!secondPress && gameState.hint.proposed) {
                secondPress = true;
                system.inputAfterWait[wait] = {keyDown('H'), keyUp('H')};
            } else {
                system.inputAfterWait[wait] = {keyDown(VirtualKeyEscape)};
            }
        }
    };
    EXPECT_EQ(winMain(), 1);
    setTickSource({});
    setPuzzleSessionClock({});
    EXPECT_TRUE(secondPress);
    for (const std::int32_t wait : pendingWaits) {
        EXPECT_GT(wait, 0);
        EXPECT_LE(wait, hintPollMilliseconds);
    }
    // Outlined frames come only after the second press, and the last ones have none.
    std::size_t firstOutlined = drawnFrames.size();
    for (std::size_t i = 0; i < drawnFrames.size(); ++i) {
        if (drawnFrames[i].hintOutlined && firstOutlined == drawnFrames.size()) {
            firstOutlined = i;
        }
    }
    ASSERT_LT(firstOutlined, drawnFrames.size());
    EXPECT_GE(firstOutlined, 2u);
    EXPECT_FALSE(drawnFrames.back().hintOutlined);
    // After the outline: one wait until it ends, then one until the cells it set are saved (the
    // save's pause is longer), then waits for messages alone.
    ASSERT_GE(system.waits.size(), 3u);
    const std::int32_t outlineWait = system.waits[system.waits.size() - 3];
    EXPECT_GT(outlineWait, 0);
    EXPECT_LE(outlineWait, static_cast<std::int32_t>(hintShownMilliseconds));
    const std::int32_t saveWait = system.waits[system.waits.size() - 2];
    EXPECT_GT(saveWait, 0);
    EXPECT_EQ(outlineWait + saveWait, static_cast<std::int32_t>(savePauseMilliseconds));
    EXPECT_EQ(system.waits.back(), waitForever);
}

// With Check on, its answers are worked out from the first puzzle on: the loop looks for them at
// short intervals, draws a frame once they are in (with no message), then waits for messages.
// The first puzzle has one filled cell in each row and column: every cell is filled in some answer
// and blank in another, and each is searched for, so the answers come long after the first wait.
TEST_F(Rest, CheckOnLooksForItsAnswersThenDrawsTheFrameTheyBring) {
    dropMarkCheck();
    constexpr int side = 12;
    std::string ones;
    for (int line = 0; line < side; ++line) {
        ones += "1\n";
    }
    const std::string puzzle = userFolders.root() + "/one_a_line.non";
    std::ofstream(puzzle) << "width " << side << "\nheight " << side << "\nrows\n"
                          << ones << "columns\n"
                          << ones;
    // Switched on where the game takes it from at start: the player's settings.
    Settings settings;
    settings.check = true;
    std::string problem;
    ASSERT_TRUE(storeSettings(settings, problem)) << problem;
    std::vector<std::int32_t> pendingWaits;
    int framesWhenIn = -1;
    system.onWait = [&](std::int32_t milliseconds) {
        if (markCheckPending()) {
            pendingWaits.push_back(milliseconds);
            awaitMarkCheck();
            framesWhenIn = system.frames;
        } else if (milliseconds == waitForever) {
            system.inputAfterWait[static_cast<int>(system.waits.size())] = {
                keyDown(VirtualKeyEscape)};
        }
    };
    EXPECT_EQ(winMain(puzzle.c_str()), 1);
    EXPECT_EQ(gameState.width, side);
    EXPECT_FALSE(markCheckPending());
    ASSERT_FALSE(pendingWaits.empty());
    for (const std::int32_t wait : pendingWaits) {
        EXPECT_GT(wait, 0);
        EXPECT_LE(wait, hintPollMilliseconds);
    }
    // The answers' frame, then Escape's.
    EXPECT_EQ(system.frames, framesWhenIn + 2);
    EXPECT_EQ(system.waits.back(), waitForever);
    dropMarkCheck();
}

// Escape ends the game with a hint still worked out: the worker is stopped and joined, and
// its answer is never shown.
TEST_F(Rest, EscapeDropsAPendingHint) {
    system.inputAfterFrame[1] = {keyDown('H'), keyUp('H'), keyDown(VirtualKeyEscape)};
    EXPECT_EQ(winMain(), 1);
    EXPECT_FALSE(hintPending());
}

}  // namespace
