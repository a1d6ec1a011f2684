// The keys that switch between the window and the fullscreen, and the ones that do not.
#include <vector>

#include "puzzle/board_setup.h"
#include "tests/shell/window_test_support.h"

namespace {

using FullscreenKeys = WindowTest;

constexpr std::uintptr_t returnKey = 0x0D;
constexpr std::uintptr_t f11Key = 0x7A;

// One key-down message and how many toggleFullscreen calls it must cause, 0 or 1. The Alt and
// repeat flags travel in lParam and can be combined.
struct KeyCase {
    const char* name;
    std::uintptr_t virtualKey;
    std::intptr_t lParam;
    int toggles;
};

TEST_F(FullscreenKeys, F11AndAltReturnSwitchOncePerPress) {
    // Both switching keys come back with KeyRepeatBit, so holding one down must not flip the
    // screen again; plain Return and Alt+F10 show that Alt+Return needs both its halves.
    const std::vector<KeyCase> cases = {
        {"F11", f11Key, 0, 1},
        {"F11 with Alt", f11Key, KeyAltBit, 1},
        {"Alt+Return", returnKey, KeyAltBit, 1},
        {"F11 held", f11Key, KeyRepeatBit, 0},
        {"Alt+Return held", returnKey, KeyAltBit | KeyRepeatBit, 0},
        {"Return", returnKey, 0, 0},
        {"Alt+F10", 0x79, KeyAltBit, 0},
    };
    system.registerWindowClass(windowProc);
    setupDefaultBoard();
    gameState.mode = AppMode::Playing;
    for (const KeyCase& key : cases) {
        SCOPED_TRACE(key.name);
        // Without this, a toggle recorded for an earlier case would count towards this one.
        system.calls.clear();
        // The result must be 0 even for keys that switch nothing.
        EXPECT_EQ(windowProc(Message::KeyDown, key.virtualKey, key.lParam), 0);
        EXPECT_EQ(count("toggleFullscreen"), key.toggles);
    }
}

}  // namespace
